/*
 * Takes a boss from offering to defeat: a click shows the offering or starts the hunt, and the
 * hunt ends in a loss that leaves both flags alone or in a win that hides the boss, opens the next
 * door and saves. The flags are stored under the monster's name.
 */
#include "world/Dungeons/DungeonBossButton.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "commerce/Trophies/TrophyManager.h"
#include "core/Missions/MissionRules.h"
#include "core/Monsters/MonsterValues.h"
#include "core/Services/Analytics.h"
#include "ui/Missions/MissionScreen.h"
#include "world/Dungeons/DungeonDoorButton.h"
#include "world/Dungeons/Offering.h"
#include "world/Maps/Map.h"

void DungeonBossButton::OnClick() {
    if (!isOpen)
        GenericMissionScreen::show(bossOffering(*map), map->bossSprite, node(), true, map->requireItem);
    else if (!defeated)
        battle();
}

void DungeonBossButton::Reward() {
    isOpen = true;
    battle();
}

void DungeonBossButton::battle() {
    // The hunt may outlast this button, so the callback tests its reference before using it.
    MonsterCatchManager::startHunt(map->bossMonsterName, [self = Ref(this)](int exitCode) {
        if (self)
            self->endBattle(exitCode == BattleExit::won);
    });
}

void DungeonBossButton::endBattle(bool won) {
    MonsterValues& boss = missionMonster(map->bossMonsterName);
    // `isOpen` stays set after a loss, so the next click fights again without a new offering.
    if (!won)
        return Analytics::LogEvent("Battle_Boss_Lose", boss.name, 1);
    setDefeated(true);
    if (DungeonDoorButton* door = map->getNextDoor())
        door->open();
    if (map->bossTrophy != -1)
        TrophyManager::unlock(map->bossTrophy);
    // The hunt's own reward has counted the catch already: once is all a boss is caught.
    Analytics::LogEvent("Battle_Boss_Win", boss.name, 1);
    // Hiding the boss has stored its defeat, and a door that stayed shut behind it could never be opened.
    saveAll();
}

void DungeonBossButton::setDefeated(bool d) {
    defeated = d;
    node().setActive(!d);
}

void DungeonBossButton::onSave(SecurePrefs& prefs) {
    prefs.set(map->bossMonsterName + "Defeat=", defeated);
    prefs.set(map->bossMonsterName + "Open=", isOpen);
}

void DungeonBossButton::onLoad(SecurePrefs& prefs) {
    // The other methods use `map` without a test, so loading must come before a click or a save.
    map = node().findAbove<Map>();
    isOpen = prefs.getFlag(map->bossMonsterName + "Open=");
    setDefeated(prefs.getFlag(map->bossMonsterName + "Defeat="));
}
