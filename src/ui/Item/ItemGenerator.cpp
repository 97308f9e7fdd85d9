/*
 * Clones a template into rows, either in one go or one per frame, then sorts them and publishes
 * them in `items`. Both ways share `unsorted`, so LoadingMenu can finish what `generate` has
 * begun, and the routine then finds nothing left to add.
 */
#include "ui/Item/ItemGenerator.h"

#include "engine/content/Reader.h"
#include "engine/scene/Stage.h"
#include "support/Log.h"

ItemGenerator* ItemGenerator::Instance() {
    if (!instance)
        instance = stage().find<ItemGenerator>();
    if (!instance)
        Log::error("NO ItemGenerator!");
    return instance;
}

void ItemGenerator::LoadingMenu() {
    if (!items.empty())
        return;
    while (addNextRow()) {
    }
    sortRows(unsorted);
    items = unsorted;

    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i)
        items[i]->node().setSiblingIndex(i);
    // With `multiple` at 4, 10 rows leave 2 over and 4 blanks follow; 8 rows get none.
    if (multiple > 0 && count % multiple != 0)
        for (int i = 0; i < multiple; ++i)
            parent().addChild("Space");
}

Routine ItemGenerator::generate() {
    do
        co_await nextFrame();
    while (addNextRow());
    LoadingMenu();
}

void ItemGenerator::onCheck(ContentCheck& check) const {
    check.require(itemBase && !itemBase->node().isActive(), "a list needs a hidden itemBase");
}

void ItemGenerator::onEnable() {
    if (isMonsterView)
        LoadingMenu();
}

bool ItemGenerator::addNextRow() {
    // The number of rows made so far is also the index of the next name.
    if (unsorted.size() >= names.size())
        return false;
    BaseItem& row = itemBase->cloneFor(names[unsorted.size()], parent());
    unsorted.emplace_back(&row);
    row.SetupWidget();
    row.node().setActive(row.visible());
    return true;
}
