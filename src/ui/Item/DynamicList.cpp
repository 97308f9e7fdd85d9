/*
 * Clones a hidden template once per name, then each frame shows or hides the rows and lays them
 * out in their sorted order. New rows stay inactive until the next frame asks whether they are
 * visible.
 */
#include "ui/Item/DynamicList.h"

#include "engine/content/Reader.h"
#include "ui/Item/AutoLayouts.h"

void DynamicList::LoadList() {
    // The list is emptied before the nodes are destroyed, so `items` never holds a destroyed row.
    for (BaseItem* row : std::exchange(items, {}))
        if (row)
            row->node().destroyNow();
    for (const std::string& name : names)
        ItemLoad(name, false);
    sort();
}

BaseItem& DynamicList::ItemLoad(const std::string& name, bool active) {
    BaseItem& row = itemBase->cloneFor(name, *itemBase->node().parent());
    items.emplace_back(&row);
    // Set before SetupWidget, so that a row can already use it there.
    row.area = area;
    row.SetupWidget();
    row.node().setActive(active);
    return row;
}

void DynamicList::onCheck(ContentCheck& check) const {
    check.require(itemBase && !itemBase->node().isActive(), "a list needs a hidden itemBase");
}

void DynamicList::onEnable() {
    if (items.empty())
        LoadList();
}

void DynamicList::onFrame() {
    // However high the count, it is reset to 0 and gives a single sort.
    if (std::exchange(load, 0) > 0)
        sort();
    LineUp line(node(), space);
    for (BaseItem* row : items) {
        row->node().setActive(row->visible());
        if (autoLayout)
            line.add(row->node());
    }
    if (autoLayout)
        line.fitWidth();
}

void DynamicList::sort() {
    sortRows(items);
    // The tree follows, for the sake of a layout group in place of `autoLayout`.
    for (BaseItem* row : items)
        row->node().moveToFront();
}
