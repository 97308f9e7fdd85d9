/*
 * Ends a battle and settles what follows from it. _endHunt fixes the result and starts showEnd,
 * which waits, shows a panel and then calls finish; forceExit goes to finish directly. finish
 * shares the record, pays the rewards and reports to the starter, in that order, before it closes
 * the screen. These steps share `isWin` and `end`, and `end` has to be true on entry to finish,
 * because finding it false after the report means that a new battle has taken over.
 */
#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/BattleEntity.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Records/BattleRecordsManager.h"
#include "battle/Rules/MeterRules.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "core/Currencies/Money.h"
#include "core/Items/BaitValues.h"
#include "core/Missions/NPCS.h"
#include "core/Monsters/MonsterValues.h"
#include "core/Possessions/CastleAttrs.h"
#include "core/Possessions/Weapons.h"
#include "core/Progress/Stars.h"
#include "core/Services/Analytics.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgGoManager.h"
#include "ui/Sound/ScreenState.h"
#include "world/Castles/Castles.h"
#include "world/Maps/BaitManager.h"

namespace {

constexpr float panelSeconds = 1;
constexpr int lossesBeforeHint = 5;
constexpr const char* weaponHint = "need_weapon";  ///< The key of both its text and its stored flag.

// With no potion in use the boost is 1, and with no castle the percentage is 0, so the bonus that
// is missing has no influence.
int boosted(float amount, int potionGroup, float CastleValues::*percent) {
    const BaitValues* potion = BaitManager::inUse(potionGroup);
    const CastleValues* castle = Castles::instance ? Castles::instance->getAttrs() : nullptr;
    return boostedReward(amount, potion ? potion->boost : 1, castle ? castle->*percent : 0);
}

void grantExperience(const MonsterLevelValues& values) {
    Stars::instance->addStars(boosted(values.xp.x, BaitValues::experienceGroup, &CastleValues::expGainBoost),
                              Weapons::instance->get()->priceKey(), true);
}

void rewardHunt(MonsterValues& entry, float k, float size) {
    const MonsterLevelValues values = entry.getLevelValues(k);
    Analytics::LogEvent("Hunt", "Weapon", truncateToInt(values.coins.x));
    Analytics::LogEvent("Hunt", Weapons::instance->get()->priceKey(), truncateToInt(values.coins.x));
    Analytics::LogEvent("Battle_Monster_Win", entry.name, 1);
    entry.drops.process(false, false);
    entry.add(1, size);
    if (NPCS::instance->hasMonster(entry.name))
        NPCS::instance->addMonster(entry.name, 1);
    Money::add(boosted(values.coins.x, BaitValues::coinGroup, &CastleValues::coinGainBoost), nullptr, true);
    grantExperience(values);
}

// Unlike an ordinary win, this adds no coins of its own and leaves the entry's count and the
// mission count alone. Experience comes from the level values at 0, whatever the monster's own `k`
// was.
void rewardSpecialHunt(const MonsterValues& entry, const std::string& specialName) {
    Analytics::LogEvent("Battle_Boss_Win", specialName, 1);
    SecurePrefs::instance->set("SpecialMonsterColected: " + specialName, 1);
    entry.drops.process(false, false);
    grantExperience(entry.getLevelValues(0));
}

bool needsWeaponHint() {
    return Weapons::instance->countAvailable() == 1 && TutorialManager::isFinish() &&
           SecurePrefs::instance->getInt(weaponHint) == 0 && !MultiplayerSocial::isView();
}

}  // namespace

void MonsterCatchManager::_endHunt(bool won) {
    // The first result stands; a later call can neither change it nor start a second showEnd.
    if (end)
        return;
    isWin = won;
    end = true;
    clearEffects();
    player->end(won);
    monster->end(!won);
    startBattleCount = false;
    start(showEnd());
}

Routine MonsterCatchManager::showEnd() {
    hideActions();
    co_await realSeconds(endIntervalDuration);
    showResult();
    co_await realSeconds(panelSeconds);
    // Has to come last: finish() stops the controller's routines, and this is one of them.
    finish();
}

void MonsterCatchManager::showResult() {
    // A replay names the winner, as the viewer need not be either side. Otherwise the size is
    // compared before finish() adds this catch to the entry, and a size equal to the record gets
    // the ordinary panel.
    if (info.replay) {
        winText->text = (isWin ? playerInfo : monsterInfo).playerName + ' ' + TextLang::get("win");
        win->show();
    } else if (!isWin) {
        loose->show();
    } else if (monsterEntry && currentEnemySize > monsterEntry->sizeRecord) {
        record->show();
    } else {
        winText->text = TextLang::get("won");
        win->show();
    }
}

void MonsterCatchManager::forceExit() {
    isWin = false;
    // Set by hand because _endHunt is bypassed; without it finish() would return before closing
    // the screen.
    end = true;
    finish();
}

void MonsterCatchManager::leaveNow() {
    endHunt(false);
    // Called at once instead of after the delays. It stops a showEnd that is still waiting, so the
    // battle isn't finished a second time.
    instance->finish();
}

void MonsterCatchManager::finish() {
    stopRoutines();
    stage().time.scale = 1;
    // A battle given up with the meter short of either end shares no record and pays nothing, but
    // its starter is still told.
    const bool decided = battleValue->isAtEnd();
    if (!info.replay) {
        if (decided && MultiplayerBattleManager::isActive())
            shareRecord();
        if (decided && !info.noReward && monsterEntry)
            grantRewards();
        // Comes after the rewards, since the callback may start another battle, which overwrites
        // `monsterInfo`, `isWin` and the rest.
        report(decided);
    }
    // The starter may have answered with another battle.
    if (!end)
        return;
    currentEnemySize = 0;
    info.replay.reset();
    screen->hide();
    releaseMusic();
    resumeWorld();
}

void MonsterCatchManager::shareRecord() {
    recordReplay.winner = isWin ? BattleReplay::playerWon : BattleReplay::playerLost;
    BattleRecordsManager::addRecord(recordReplay);
    MultiplayerSocial::sendRecordBattle(recordReplay);
    if (MultiplayerBattleManager::instance->battleMode != MultiplayerBattleManager::challenger)
        MultiplayerSocial::sendLastBattle((isWin ? playerInfo : monsterInfo).playerName,
                                          (isWin ? monsterInfo : playerInfo).playerName, recordReplay);
}

// Needs `monsterEntry`, which finish() checks. A defeat is only logged.
void MonsterCatchManager::grantRewards() {
    if (isWin && monsterInfo.isSpecial())
        rewardSpecialHunt(*monsterEntry, *monsterInfo.specialName);
    else if (isWin)
        rewardHunt(*monsterEntry, monsterInfo.k, currentEnemySize);
    else if (monsterInfo.isSpecial())
        Analytics::LogEvent("Battle_Boss_Lose", *monsterInfo.specialName, 1);
    else
        Analytics::LogEvent("Battle_Monster_Lose", monsterEntry->name, 1);
}

void MonsterCatchManager::report(bool decided) {
    // A win counts as won wherever the meter stands; `decided` only separates a defeat from a
    // battle given up.
    const int code = isWin ? BattleExit::won : decided ? BattleExit::lost : BattleExit::stopped;
    if (code != BattleExit::won)
        TutorialManager::setMsg("HuntLost");
    // Emptied before the call, so that it runs once and a battle started from inside it can store
    // its own callback without losing it.
    if (const BattleExit::Callback exit = std::exchange(exitAction, nullptr))
        stage().guard(&node(), [&] { exit(code); });
    // Only a decided defeat raises the count. The fifth is the first that can bring up the hint,
    // and the flag stored below keeps it from coming again.
    if (code == BattleExit::lost && ++loses >= lossesBeforeHint && needsWeaponHint()) {
        suggestWeapon();
        SecurePrefs::instance->set(weaponHint, 1);
    }
}

void MonsterCatchManager::releaseMusic() {
    // Gives the music back only if this battle took it, and only once, so both begin() and
    // finish() can call it freely.
    if (std::exchange(holdsMusic, false))
        ScreenState::resetMusic(ScreenState::BattleMusic);
}

void MonsterCatchManager::suggestWeapon() {
    constexpr int monstersMenu = 3, weaponsTab = 1;
    MsgGoManager::show(TextLang::get(weaponHint), monstersMenu, weaponsTab, 1);
}
