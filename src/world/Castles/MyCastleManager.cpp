/*
 * Runs the edit menu by polling: every frame it compares the live castle with the one its floor
 * buttons were built for, and sets the tabs to match the mode. A castle replaced while the menu is
 * open is thus picked up without any notice from Castles. The tab callbacks merely store the mode,
 * and showTab applies it.
 */
#include "world/Castles/MyCastleManager.h"

#include "core/Items/ItemsAttrs.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Behaviours/SelectButton.h"
#include "ui/Item/DynamicList.h"
#include "world/Castles/Castle.h"
#include "world/Castles/Castles.h"
#include "world/Castles/FloorButtons.h"
#include "world/Scenery/Daylight.h"

namespace {

bool isFurniture(ItemType type) {
    using enum ItemType;
    return type == Bed || type == LivingRoom || type == Kitchen || type == Floor || type == Others;
}

}  // namespace

void MyCastleManager::StartLoadItems() {
    itemsList->names = ItemsAttrs::names();
    std::erase_if(itemsList->names, [](const std::string& name) { return !isFurniture(ItemsAttrs::get(name)->type); });
    itemsList->LoadList();
}

void MyCastleManager::onEnable() {
    // A visitor's tab buttons are both hidden, so the menu has to open on the right tab by itself.
    mode = MultiplayerSocial::isView() ? Tab::Castles : Tab::Items;
    // The floor buttons are cleared when they are disabled, so forgetting the castle makes
    // followCastle build them again even if it is the same one.
    lastShip = nullptr;
    onFrame();
}

void MyCastleManager::onDisable() {
    Sun::setMode(Sun::ByTheClock);
    // Or its layers would still be the editable ones out on the map.
    if (Castles::instance)
        Castles::instance->hideCastle();
}

void MyCastleManager::onFrame() {
    followCastle();
    showTab();
}

void MyCastleManager::followCastle() {
    Castle* castle = Castles::instance->get();
    if (!castle || lastShip == castle)
        return;
    lastShip = castle;
    floorButtons->build(castle->hasUnderground, castle->floorsLayout);
    // A new castle opens at its first section, which is in the cellar if it has one.
    setFloor(0);
    Sun::setMode(Sun::White);
}

void MyCastleManager::showTab() {
    const bool isHome = !MultiplayerSocial::isView(), onItems = mode == Tab::Items;
    const bool anyItem = onItems && ItemsAttrs::anyItem(itemsList->names);
    itemsButton->node().setActive(isHome);
    castlesButton->node().setActive(isHome);
    (onItems ? itemsButton : castlesButton)->select();
    itemsView->setActive(anyItem);
    emptyView->setActive(onItems && !anyItem);
    castlesView->setActive(!onItems);
}

// Here f counts sections over all floors, as the buttons do, and not storeys.
void MyCastleManager::setFloor(int f) {
    Castle* castle = Castles::instance->get();
    if (!castle)
        return;
    castle->toEditMenu();
    castle->setFloor(f);
    floorButtons->set(f);
}
