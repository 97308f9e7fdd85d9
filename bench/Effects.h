#pragma once

#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/MonsterCatchManager.h"

/// Starts a hunt with Fire, Poison and Defence on each side, lasting longer than any measurement: the battle's busiest
/// steady state.
inline void huntWithEffects(const char* monster) {
    MonsterCatchManager::startHunt(monster);
    using enum EffectType;
    for (const bool byPlayer : {true, false}) {
        for (const EffectType type : {Fire, Poison, Defence}) {
            BattleAction action;
            action.isSelf = byPlayer;
            action.effect = {.e = type, .poisonDamage = 1, .effectTime = 1e4f};
            action.effectName = "effect_Fire";
            MonsterCatchManager::doAction(action);
        }
    }
}

/// Keeps the battle on the screen from ever ending, as a player would who pulls level with each attack.
inline void holdTheBattle() {
    if (MonsterCatchManager::isRunning()) {
        MonsterCatchManager::instance->battleValue->value = 0;
        MonsterCatchManager::instance->startAttack(true);
    }
}
