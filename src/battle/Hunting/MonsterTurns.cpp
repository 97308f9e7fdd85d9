/*
 * Plays the monster's side of a battle. monsterAttackUpdate() gathers time until the next turn is
 * due, then monsterSubAttack() either goes on with a running combo or has chooseMove() pick a
 * plain attack, a skill or a new combo. The chosen move goes to action() and sets currentAtkTime,
 * the wait before the following turn. Cooldowns and the inCombo flag live on the monster's entry,
 * while the combo's position lives in the manager, so the two must be kept in step.
 */
#include "battle/Gauges/BattleBar.h"
#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/BattleEntity.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Rules/ActionRules.h"
#include "battle/Rules/MonsterChoice.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "core/Effects/EffectTypesAttrs.h"
#include "core/Monsters/MonsterValues.h"
#include "engine/scene/Stage.h"

namespace {

// Passed as the critical chance of skills that carry an effect, in place of the monster's own.
constexpr float neverCritical = -10;

/// By one physics step a frame, whatever the frame's length: the catalogue's cooldowns are tuned to that.
template <class SkillOrCombo>
void coolDown(std::vector<SkillOrCombo>& moves) {
    // Counts up from 0 and stops once cooldownTime is reached. With a step of 0.02, a cooldown of
    // 1 takes about 50 frames.
    for (SkillOrCombo& move : moves)
        if (move.curCooldownTime < move.cooldownTime)
            move.curCooldownTime += FrameTime::physicsStep;
}

}  // namespace

// Sleep returns before any timer moves, so it delays the turn and freezes the cooldowns instead of
// letting them build up.
void MonsterCatchManager::monsterAttackUpdate() {
    // A replay already holds the monster's moves.
    if (!monsterEntry || info.replay || enemyHypnotised())
        return;
    if (TutorialManager::allowsBattle()) {
        monsterAttackTime += stage().time.unscaledDelta;
        coolDown(monsterEntry->skills);
        coolDown(monsterEntry->combos);
        // 0 means that no turn has set a wait yet, so the first one uses the monster's default.
        if (currentAtkTime == 0)
            currentAtkTime = monsterInfo.defaultTimeToAttack;
    }
    // Holds back only the wind-up and the turn; the timers above already run before this flag is
    // on.
    if (!startBattleCount)
        return;
    // With a wait of 3 and a windUpTime of 0.35, the monster draws back after 2.65 seconds and
    // acts after 3. The test against 0 matters when the wait is shorter than windUpTime, as the
    // monster would otherwise draw back right after its turn.
    if (monsterAttackTime > currentAtkTime) {
        monsterAttackTime = 0;
        monsterSubAttack(enemySilenced());
    } else if (monsterAttackTime > 0 && monsterAttackTime > currentAtkTime - windUpTime) {
        monster->windUp();
    }
}

void MonsterCatchManager::monsterSubAttack(bool force) {
    MonsterValues& entry = *monsterEntry;
    const float damage = stage().random.range(monsterInfo.minDamage, monsterInfo.maxDamage) * getPlayerResistence();
    if (entry.inCombo) {
        // The index stays in range because playComboStep() drops the combo together with its last
        // step. Later steps use their own damage, not the roll above, which serves the first step.
        ++comboIndex;
        return playComboStep(entry.combos[comboParentIndex].combo[comboIndex].custom.getDamage() *
                             getPlayerResistence());
    }

    const MonsterOutlook outlook{battleValue->getValueNormalized(), player->battleBar->getNormalized(), force};
    const MonsterChoice choice = chooseMove(entry.skills, entry.combos, outlook, stage().random);
    switch (choice.kind) {
    case MonsterChoice::Attack: return playPlainAttack(damage);
    case MonsterChoice::Skill:
        entry.skills[choice.index].curCooldownTime = 0;
        return playSkill(entry.skills[choice.index], damage);
    case MonsterChoice::Combo:
        // Starting a combo spends its cooldown at once, even if it is dropped later. comboIndex is
        // already 0 here, as dropCombo() leaves it.
        entry.combos[choice.index].curCooldownTime = 0;
        entry.inCombo = true;
        comboParentIndex = choice.index;
        return playComboStep(damage);
    }
}

void MonsterCatchManager::playComboStep(float damage) {
    const std::vector<MonsterSkill>& steps = monsterEntry->combos[comboParentIndex].combo;
    playSkill(steps[comboIndex], damage);
    // In a combo of three steps, index 2 gives 3 >= 3 and ends it. A combo of one step ends in the
    // turn that starts it.
    if (comboIndex + 1 >= std::ssize(steps))
        dropCombo();
}

void MonsterCatchManager::playSkill(const MonsterSkill& skill, float damage) {
    const EffectTypesAttrs& effects = *EffectTypesAttrs::instance;
    // A skill without an effect is a blow, with stroke, damage and critical chance. One with an
    // effect deals no direct damage through this move and shows no stroke.
    const bool isBlow = skill.effect == EffectType::None;
    currentAtkTime = skill.timerEnd;
    action({
        .selfName = monsterEntry->displayName(),
        .strokeAnim = isBlow ? monsterEntry->strokeAnim : StrokeAnimType::None,
        .effect = effects.getSnapshot(skill.effect, skill.custom, 1),
        .effectName = isBlow ? "" : effects.get(skill.effect).showName,
        .damage = isBlow ? damage : 0,
        .accuracy = skill.custom.accuracy,
        .criticalChance = isBlow ? monsterEntry->criticalChance : neverCritical,
    });
}

void MonsterCatchManager::playPlainAttack(float damage) {
    // Set before the early return, so a monster without a stroke still uses up its turn and waits
    // for the next.
    currentAtkTime = monsterEntry->defaultTimerStart;
    if (monsterEntry->strokeAnim == StrokeAnimType::None)
        return;
    action({
        .selfName = monsterEntry->displayName(),
        .strokeAnim = monsterEntry->strokeAnim,
        .effect = {},
        .effectName = "",
        .damage = damage,
        .accuracy = 1 - monsterEntry->missChance,
        .criticalChance = monsterEntry->criticalChance,
        .power = 0,
    });
}

void MonsterCatchManager::dropCombo() {
    // The entry is null against a player, but the indices are reset all the same.
    if (monsterEntry)
        monsterEntry->inCombo = false;
    comboIndex = comboParentIndex = 0;
}
