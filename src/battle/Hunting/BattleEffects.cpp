/*
 * Keeps the battle's list of running effects and turns what they do over time into moves of the
 * meter. AddEffect lists an effect and, if it has a duration, puts a chip on its side's row.
 * poisonDamageUpdate ages the listed effects, applies their damage and passes those that have run
 * out to RemoveEffectInList, which also takes away the chip and the entity's own entry. The
 * enemy's bar range is worked out afresh from the list whenever a block effect comes or goes.
 */
#include "battle/Gauges/BattleBar.h"
#include "battle/Hunting/BattleEntity.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Rules/MeterRules.h"
#include "battle/Views/EffectChips.h"
#include "core/Monsters/MonsterValues.h"
#include "engine/scene/Stage.h"

void MonsterCatchManager::AddEffect(const EffectTypeAttrsCount& ef) {
    effectsList.push_back(std::make_shared<EffectTypeAttrsCount>(ef));
    // Without a duration an effect gets no chip, and poisonDamageUpdate drops it when it next
    // reaches it.
    if (ef.effectAttrs.effectTime > 0) {
        chipsOf(ef.side()).add(effectsList.back());
        const bool interrupts = ef.effect == EffectType::Silence || ef.effect == EffectType::Sleep;
        if (interrupts && ef.isPlayer && monsterEntry) {
            dropCombo();
            currentAtkTime = monsterEntry->defaultTimerStart;
        }
    }
    if (ef.effect == EffectType::BlockManipulation)
        updateBars();
}

void MonsterCatchManager::poisonDamageUpdate() {
    if (effectsList.empty())
        return;
    bool invert = false;
    float monsterTotal = 0;
    float playerTotal = 0;
    for (std::size_t index = 0; index < effectsList.size(); ++index) {
        EffectTypeAttrsCount& ef = *effectsList[index];
        const bool isOnMonster = ef.side() == Side::Monster;
        // From here on in this pass; an Invert of the player's own does not undo it.
        if (ef.effect == EffectType::Invert && isOnMonster)
            invert = true;
        // The erase shifts the list, so the pass stops here. Effects further back neither age nor
        // do damage until the next call, but the totals so far still count.
        if (ef.effectAttrs.effectTime <= 0) {
            RemoveEffectInList(index);
            break;
        }
        // Unscaled, because begin() sets the time scale to 0 for the battle.
        ef.effectAttrsFloat += stage().time.unscaledDelta;
        if (ef.effectAttrs.poisonDamage > 0 && ef.effect != EffectType::Thunder && ef.castOnEnemy) {
            // Damage to the monster raises the meter and damage to the player lowers it. A step of
            // 4 on the monster gives +4, or -4 once Invert has been met earlier in the list.
            const float change = isOnMonster && !invert ? overTimeDamage(ef) : -overTimeDamage(ef);
            updateValue(change, false);
            (isOnMonster ? monsterTotal : playerTotal) += change;
        }
        if (ef.effectAttrsFloat > ef.effectAttrs.effectTime) {
            RemoveEffectInList(index);
            break;
        }
    }
    // The larger side's change counts twice, which the size of a step allows for.
    updateValue(std::abs(monsterTotal) >= std::abs(playerTotal) ? monsterTotal : playerTotal, true);

    if (!screen->isActive())
        clearEffects();
}

// Gives the size of one step; the caller chooses the sign. A step of 10 with Defence 0.25,
// resistance 1 and weakness 0.5 gives 10 * 0.75 * 1 * 1.5 = 11.25.
float MonsterCatchManager::overTimeDamage(const EffectTypeAttrsCount& ef) const {
    const BattleEntity& victim = entity(ef.side());
    const float damage = resistanceOf(ef.side()) * overTimeStep(ef.effectAttrs) * victim.getResistance(ef.effect) *
                         (victim.getWeakness() + 1);
    return victim.isPlayer ? damage * (1 + effectsList.power(EffectType::MagicPower)) : damage;
}

void MonsterCatchManager::RemoveEffectInList(std::size_t index) {
    // A copy, since the entry is gone from the list by the time its type and side are needed.
    // endingFirst() also has to search the list without it.
    const EffectTypeAttrsCount ended = *effectsList[index];
    effectsList.erase(effectsList.begin() + index);
    if (ended.effectAttrs.effectTime > 0) {
        entity(ended.side()).removeEffect(ended.effect);
        chipsOf(ended.side()).remove(ended.effect, effectsList.endingFirst(ended.effect, ended.side()));
    }
    if (ended.effect == EffectType::BlockManipulation)
        updateBars();
}

void MonsterCatchManager::clearEffects() {
    effectsList.clear();
    playerChips->clear();
    enemyChips->clear();
}

void MonsterCatchManager::updateBars() {
    const int extra = getEnemyExtraBlock();
    // Always starts from the unboosted maximum, so repeated calls don't pile up: 60 with an extra
    // 15 gives 75, and 60 again when the effect ends.
    monsterInfo.maxBlock = startEnemyMaxBlock + extra;
    player->updateBar();
    monster->updateBar();
    monster->battleBar->showBoost(extra);
}

// Rounds each power before adding, so 2.6 and 2.6 give 3 + 3 = 6 and not 5.
int MonsterCatchManager::getEnemyExtraBlock() const {
    float extra = 0;
    for (const auto& each : effectsList)
        if (each->effect == EffectType::BlockManipulation && each->side() == Side::Monster)
            extra += roundHalfEven(each->effectAttrs.power);
    return truncateToInt(extra);
}

float MonsterCatchManager::resistanceOf(Side side) const {
    // Held at 0, since Defence above 1 would otherwise turn damage into a gain.
    return std::max(0.f, 1 - effectsList.power(EffectType::Defence, side));
}

EffectChipRow& MonsterCatchManager::chipsOf(Side side) const {
    return side == Side::Player ? *playerChips : *enemyChips;
}
