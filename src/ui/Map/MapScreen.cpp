/*
 * Keeps the map's controls in step with two pieces of state: `mode`, the open panel, and
 * `isCleared`, which holds back the row of buttons. The select and hide operations change just
 * that state, and `update` turns it into visible nodes on every frame. Enabling the screen also
 * shows the map and sets up light and camera, and disabling it undoes the map and camera.
 */
#include "ui/Map/MapScreen.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Possessions/Weapons.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/Ranks/PvPRules.h"
#include "ui/Item/LockedView.h"
#include "ui/PvP/PvPScreen.h"
#include "world/Cabins/HuntCabinObject.h"
#include "world/Camera/MainCamera.h"
#include "world/Maps/Map.h"
#include "world/Maps/Maps.h"
#include "world/Scenery/Daylight.h"

namespace {

// Null both when no cabin is selected and when the selected one is not full, so callers need a
// single test.
HuntCabinObject* selectedFullCabin() {
    HuntCabinObject* cabin = HuntCabinObject::selected();
    return cabin && cabin->complete() ? cabin : nullptr;
}

}  // namespace

void MapScreen::unload() {
    if (HuntCabinObject* cabin = selectedFullCabin())
        cabin->unload();
}

void MapScreen::selectNone() {
    if (instance)
        instance->hide();
}

// `update` is called here so that the panel and buttons vanish at once instead of on the next
// frame.
void MapScreen::hideButtons() {
    if (!instance)
        return;
    instance->hide();
    instance->isCleared = true;
    instance->update();
    // A battle that clears them away draws so much else that the card would let their art go, and the frame that
    // brings them back would load it all again.
    if (Interface::exists())
        Interface::current().keepReady(*instance->buttons);
}

// The buttons themselves come back with the next `update`. `letGo` ends the hold that
// `hideButtons` placed on their art.
void MapScreen::showButtons() {
    if (!instance)
        return;
    instance->isCleared = false;
    if (Interface::exists())
        Interface::current().letGo(*instance->buttons);
}

void MapScreen::showPvP() {
    // The rank that this depends on is set again by each `update`.
    if (PvPLockedView->valid())
        PvPScreen::instance->show();
}

void MapScreen::onEnable() {
    hide();
    // A screen left while its buttons were cleared would otherwise open the next area without
    // them.
    isCleared = false;
    Maps::showMap();
    const Map* map = Maps::getMap();
    mapNameText->text = map ? TextLang::get(map->name) : "";
    // Only a map with a dungeon level above 0 gets the fixed white light. No map at all counts as
    // outdoors.
    Sun::setMode(map && map->dungeonLevel > 0 ? Sun::White : Sun::ByTheClock);
    MainCamera::resetSize();
    update();
}

void MapScreen::onDisable() {
    // The screen can be left before `showButtons` is called, so the hold on the art is ended here
    // too.
    if (Interface::exists())
        Interface::current().letGo(*buttons);
    Maps::exitMap();
    // The other menus show the world from its origin, without limits.
    MainCamera::set({}, true);
    MainCamera::resetSize();
}

// The three panels of possessions are closed during a visit to another player. Weapons need more
// than one available, while a single cabin or bait is enough. The drops, and having no panel open,
// are not restricted.
bool MapScreen::isAvailable(Mode panel) const {
    const bool isAtHome = !MultiplayerSocial::isView();
    switch (panel) {
    case Mode::Cabins: return isAtHome && ItemsAttrs::anyItem(huntCabinNames);
    case Mode::Weapons: return isAtHome && Weapons::instance->countAvailable() > 1;
    case Mode::Baits: return isAtHome && ItemsAttrs::anyItem(baitsNames);
    default: return true;
    }
}

void MapScreen::update() {
    // This comes before the nodes are set. If the last bait is used while its panel is open, the
    // panel closes and the row of buttons returns in the same pass.
    if (!isAvailable(mode))
        hide();
    cabinsButton->setActive(isAvailable(Mode::Cabins));
    weaponsButton->setActive(isAvailable(Mode::Weapons));
    baitsButton->setActive(isAvailable(Mode::Baits));

    cabinsView->setActive(mode == Mode::Cabins);
    weaponsView->setActive(mode == Mode::Weapons);
    baitsView->setActive(mode == Mode::Baits);
    dropsView->setActive(mode == Mode::Drops);
    buttons->setActive(mode == Mode::None && !isCleared);
    PvPLockedView->rank = MultiplayerSocial::config().minPvPLevel;
    // The same test as in `unload`, so the button shows only when pressing it would have a cabin
    // to empty.
    unloadButton->setActive(selectedFullCabin());
}
