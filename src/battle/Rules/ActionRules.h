#pragma once

// How a move becomes an action. Both players of a live battle rely on the order of these steps and on their rounding.

#include "battle/Records/BattleAction.h"
#include "support/Math.h"

/// A move as its maker chose it.
struct Move {
    bool byPlayer = false;
    std::string selfName;
    StrokeAnimType strokeAnim = StrokeAnimType::None;
    EffectSnapshot effect;
    std::string effectName;
    float damage = 0;
    float accuracy = 1;  ///< Only a monster can miss.
    float criticalChance = 0;
    float power = 1;
    int mana = 0;
};

/// Where an attack bar stands in its range.
struct BarReading {
    float value = 0;
    float min = 0;
    float max = 0;

    float at(float fraction) const { return min + (max - min) * clamp01(fraction); }
};

/// Everything about the battle that bears on a move, at the moment it is made.
struct Circumstances {
    // The actor's own, and those of the meter's windows that hold now.
    float dmgFactor = 1;
    float powerFactor = 1;
    float windowDamage = 1;
    float windowPower = 1;

    // The opponent's.
    float plainResistance = 1;
    float effectResistance = 1;  ///< To the move's type of effect, None included.
    bool isWeak = false;         ///< To the effect that the action carries in the end.
    bool resists = false;

    BarReading playerBar{};
    BarReading monsterBar{};
    float criticalMargin = 0.8f;
    float criticalFactor = 1.5f;
    float ignoreBlock = 0;   ///< The factor of that power-up while it runs.
    float extraAgility = 0;  ///< Added to a monster's accuracy.
    float strength = 0;      ///< What the monster's Strength adds to its plain hits, as a share.
    float magicPower = 0;    ///< Likewise its MagicPower, to those with an effect.
    int inverts = 0;         ///< On the monster.
    float meter = 0;
    int monsterHp = 0;

    // Draws from 0 to 1.
    float missRoll = 0;
    float criticalRoll = 1;
};

/// The player's hit from the weighted difference of the two bars: never less than 1 in size.
float attackDamage(float lead);
/// The effect that the action carries, unless the opponent is wholly immune: a weapon's is dropped when it does
/// nothing.
EffectType carriedEffect(const Move& move, float effectResistance);
BattleAction resolveAction(const Move& move, const Circumstances& now);
