/*
 * Decides whether an area can be entered and shows its lock. The state of the lock is asked for
 * afresh on enabling and on a press, so a press goes by the present state even if the view was
 * built earlier.
 */
#include "ui/Map/MapLock.h"

#include "core/Values/MapValues.h"
#include "engine/scene/Node.h"
#include "ui/Item/LockedView.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/PopUps/MsgManager.h"
#include "world/Maps/Maps.h"

void MapLock::go() {
    node().require<LockedView>().disableNotification();
    // The rank is tested only for a locked area; an open one leads straight to the map menu.
    if (!isLocked() || requireRank(Maps::get(mapName)->getMinRank()))
        MenuManager::instance->goMapMenu(mapName);
}

void MapLock::commingSoon() {
    MsgManager::show(TextLang::get("map_coming_soon"));
}

// An entry that is not locked passes -1 and an empty name in place of a rank and an area.
void MapLock::onEnable() {
    auto& lock = node().require<LockedView>();
    if (isLocked())
        lock.build(Maps::get(mapName)->getMinRank(), mapName);
    else
        lock.build(-1, "");
}

bool MapLock::isLocked() const {
    // An entry without an area counts as not locked, and Maps is not asked about the empty name.
    return !mapName.empty() && Maps::isLocked(mapName);
}
