/*
 * Starts a battle, whether from a monster's name, from two ready records or from a replay. All
 * three ways meet in the startHunt that takes both records, which stores them in the controller
 * and calls begin. begin clears away whatever is still running and starts setUp, which builds both
 * sides, the meter and the controls, resets the battle's state, and sets the bars moving after a
 * delay. The entities point at the stored records, so these have to be in place before setUp runs.
 */
#include "battle/Buttons/BattlePowerups.h"
#include "battle/Buttons/BattleSkillView.h"
#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/BattleEntity.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Rules/MeterRules.h"
#include "battle/Views/BattleBackdrop.h"
#include "battle/Views/BattleLabels.h"
#include "core/Missions/NPCS.h"
#include "core/Monsters/MonsterValues.h"
#include "core/Possessions/Weapons.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Map/MapScreen.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/Sound/ScreenState.h"
#include "ui/Weapons/WeaponView.h"

namespace {

// Writes to the monster's own entry, where an earlier hunt may have left its moves part-way
// through their cooldowns.
void makeMovesReady(MonsterValues& entry) {
    for (MonsterSkill& skill : entry.skills)
        skill.curCooldownTime = skill.cooldownTime;
    for (ComboList& combo : entry.combos)
        combo.curCooldownTime = combo.cooldownTime;
}

/// Gives it the name and the strength that a mission has in store for it, if any does.
void applyMission(BattleEntityInfo& monster) {
    // Stays 1 when no mission changes it, which leaves the health as it was.
    float life = 1;
    NPCS::instance->getSpecialMonster(monster.monsterName, monster.specialName.emplace(), monster.dmgFactor,
                                      monster.powerFactor, life);
    // Rounded down, and set for both so that the monster starts at full health: 101 with a life of
    // 1.5 gives 151.
    monster.maxHP = monster.hp = floorToInt(life * monster.maxHP);
}

}  // namespace

// Shows the weapon hint itself when it fails, so callers need only return.
bool MonsterCatchManager::canStart() {
    if (Weapons::instance->get())
        return true;
    suggestWeapon();
    return false;
}

bool MonsterCatchManager::startHunt(std::string_view monsterName, BattleExit::Callback exit) {
    BattleEntityInfo hunter = BattleEntityInfo::getDefault();
    hunter.e = Element::None;
    const bool isWanted = NPCS::instance->isSpecialMonster(monsterName);
    auto prey = BattleEntityInfo::getMonster(monsterName, isWanted, 0);
    // Checked before the entry or the controller is touched, so a refused hunt leaves a battle in
    // progress as it was. An unknown monster fails first and brings up no weapon hint.
    if (!prey || !canStart())
        return false;

    MonsterValues& entry = *prey->entry();
    makeMovesReady(entry);
    instance->currentAtkTime = entry.defaultTimerStart;
    applyMission(*prey);

    BattleInfo info;
    // Comes after applyMission(), which fills in the special name, and before `prey` is moved
    // from.
    info.special = entry.isLend() || prey->isSpecial() || isWanted;
    info.isBoss = entry.boss;
    return startHunt(std::move(hunter), *std::move(prey), std::move(info), std::move(exit));
}

bool MonsterCatchManager::startHunt(BattleEntityInfo player, BattleEntityInfo opponent, BattleInfo info,
                                    BattleExit::Callback exit) {
    // A replay uses recorded blows, so it needs no weapon in hand.
    if (!info.replay && !canStart())
        return false;
    instance->info = std::move(info);
    instance->playerInfo = std::move(player);
    instance->monsterInfo = std::move(opponent);
    instance->exitAction = std::move(exit);
    instance->begin();
    return true;
}

bool MonsterCatchManager::replayHunt(BattleReplay replay) {
    // Only a replay newer than this build is turned away; older ones are played.
    if (replay.v > BattleReplay::version) {
        MsgManager::show(TextLang::get("update_app"));
        return false;
    }
    replay.player.refill();
    replay.monster.refill();
    BattleInfo info;
    info.startTurn = replay.startTurn;
    // A copy, because the two records are moved out of `replay` below. It is taken after the
    // refill, so both hold full values.
    info.replay = replay;
    info.noReward = true;
    return startHunt(std::move(replay.player), std::move(replay.monster), std::move(info));
}

void MonsterCatchManager::begin() {
    // The world stands still for the whole battle, which runs on real time instead; finish() sets
    // the scale back to 1.
    stage().time.scale = 0;
    hunting = true;
    monsterEntry = monsterInfo.entry();

    // Another battle may still be on the screen.
    stopRoutines();
    // Has to come before setUp() overwrites `holdsMusic`, or music taken by the previous battle
    // would not be given back.
    releaseMusic();
    screen->hide();
    clearEffects();
    dropCombo();
    startBattleCount = false;
    monsterAttackTime = replayTimeoutT = currentEnemySize = 0;

    for (Node* panel : {win.get(), loose.get(), record.get()})
        panel->hide();
    screen->show();
    start(setUp());
    MapScreen::hideButtons();
    showDangerZones();
}

Routine MonsterCatchManager::setUp() {
    player->build(playerInfo, monsterInfo, *monster, monsterInfo.barSpeedFactor);
    monster->build(monsterInfo, playerInfo, *player, monsterInfo.barSpeedFactor);
    // The ranges as they were before any effect; updateBars() adds the enemy's extra block to this
    // maximum.
    startMinBlock = playerInfo.minBlock;
    startMaxBlock = playerInfo.maxBlock;
    startEnemyMaxBlock = monsterInfo.maxBlock;
    pullForceFactor = monsterInfo.pushForce;
    battleValue->start(monsterInfo.maxHP, monsterInfo.pushForce);
    if (info.replay)
        info.replay->StartReplay();

    holdsMusic = info.isBoss || info.special;
    if (holdsMusic)
        ScreenState::setMusic(lendMusic, ScreenState::BattleMusic);
    // The waves of the battle event get no backdrop of the monster's own.
    backdrop->show(info.wave > 0 ? nullptr : monsterEntry.get());
    anim->restart(info.special ? "Special" : "Anim");
    showControls();

    // Clearing `end` here is how finish() can tell that its starter has already begun another
    // battle.
    isWin = end = attackUsed = lockAction = false;
    actions.clear();
    recordReplay = {};
    recordReplay.StartRecord(playerInfo, monsterInfo);
    spellUsed.clear();
    powerup.clear();

    co_await realSeconds(startDelay);
    player->play();
    monster->play();
}

void MonsterCatchManager::showControls() {
    wave->build(info.difficulty, info.wave, info.maxWave);
    // Only a replay can get here without a weapon, since canStart() stops the other battles.
    if (const Weapon* weapon = Weapons::instance->get()) {
        weaponView->Build(*weapon);
        showWeaponRange();
    }
    // Nothing can be played during a replay, and power-ups are also left out of multiplayer
    // battles.
    attackButtons->setActive(!info.replay);
    powerups->node().setActive(!info.replay && !MultiplayerBattleManager::isActive());
    powerups->build();
    log->node().hide();
    replayView->setActive(info.replay.has_value());
    rate->start();
}

void MonsterCatchManager::showWeaponRange() {
    // The caller has to make sure that a weapon is in hand.
    const Weapon& weapon = *Weapons::instance->get();
    weaponSkillView->build(weapon, weapon.primary, truncateToInt(playerInfo.minBlock),
                           truncateToInt(playerInfo.maxBlock));
}

void MonsterCatchManager::showDangerZones() {
    const auto& zones = monsterInfo.dangerZoneSettings;
    for (std::size_t index = 0; index < dangerZoneObjects.size(); ++index) {
        Node& mark = *dangerZoneObjects[index];
        // Marks beyond the monster's zones are hidden, and so is a zone that both starts and ends
        // at 0. Zones beyond the number of marks are not shown.
        mark.setActive(index < zones.size() && (zones[index].dangerZoneStart != 0 || zones[index].dangerZoneEnd != 0));
        if (!mark.isActive())
            continue;
        // `x` is the mark's position along the bar and `y` its width, both worked out from the
        // bar's current width. The mark keeps its own height and vertical position.
        const Vec2 span = dangerZoneSpan(zones[index], barTransform->rect().width());
        mark.setPosition({span.x, mark.position().y});
        mark.setSize({span.y, mark.size().y});
    }
}
