/*
 * Leads from one area to the next or back, and remembers whether the forward door has been opened.
 * An offering ends in `Reward` and a beaten boss calls `open`; both go through `setOpen`, which
 * keeps the flag and the sprite together.
 */
#include "world/Dungeons/DungeonDoorButton.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "core/Values/MapValues.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Missions/MissionScreen.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/PopUps/MsgManager.h"
#include "world/Dungeons/Offering.h"
#include "world/Maps/Map.h"
#include "world/Maps/Maps.h"

void DungeonDoorButton::OnClick() {
    if (!TutorialManager::isFinish())
        return;
    if (isOpen())
        go();
    else if (map->getBoss())
        MsgManager::show(TextLang::get("need_boss"));
    else
        GenericMissionScreen::show(doorOffering(*map), map->bossSprite, node(), false, map->requireItem);
}

void DungeonDoorButton::Reward() {
    open();
    go();
}

void DungeonDoorButton::setOpen(bool o) {
    isOpen_ = o;
    if (renderer)
        renderer->sprite = o ? unlockSprite : lockSprite;
}

void DungeonDoorButton::go() {
    MenuManager::instance->goMapMenu(target());
}

std::string DungeonDoorButton::getText() const {
    const MapValues* area = map ? Maps::get(target()) : nullptr;
    if (!area)
        return "";
    // Level 0 goes by its name, and so does level 1 when a forward door leads there. A back door
    // to level 1 shows the level text with a 1 instead.
    if (area->dungeonLevel == 0 || (area->dungeonLevel == 1 && !prev))
        return TextLang::get(area->showName);
    return TextLang::get("level") + " " + std::to_string(area->dungeonLevel);
}

void DungeonDoorButton::onSave(SecurePrefs& prefs) {
    // Both doors of an area share one key, so a back door that saved would overwrite the forward
    // door's state.
    if (!prev)
        prefs.set(key(), isOpen());
}

void DungeonDoorButton::onLoad(SecurePrefs& prefs) {
    map = node().findAbove<Map>();
    setOpen(prev || prefs.getFlag(key()));
}

const std::string& DungeonDoorButton::target() const {
    return prev ? map->prevDungeon : map->nextDungeon;
}

std::string DungeonDoorButton::key() const {
    return "DungeonDoorOpen_" + levelKey(*map) + "=";
}
