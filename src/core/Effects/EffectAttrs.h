#pragma once

#include "core/Effects/EffectType.h"

#include <boost/describe/class.hpp>

/// The parameters of an effect at one level, or of one monster's or weapon's own use of it.
struct EffectAttrs {
    float power = 0;  ///< The strength of an effect that does no damage: a cure's amount, a defence's share.
    float accuracy = 0;
    int minTurns = 0;
    int maxTurns = 0;
    float effectTime = 0;
    float damage = 0;  ///< If positive it holds at any hour, in place of the next two.
    float damageDay = 0;
    float damageNight = 0;
    float poisonDamage = 0;  ///< Damage over time.
    int cooldown = 0;
    float sleepWakeUpChance = 0;
    int sleepMaxHit = 0;
    bool canAccumulate = false;
    int maxCharges = 0;
    float timeToCharge = 0;
    float skillCooldown = 0;

    /// At this hour.
    float getDamage() const;
};
BOOST_DESCRIBE_STRUCT(EffectAttrs, (),
                      (power, accuracy, minTurns, maxTurns, effectTime, damage, damageDay, damageNight, poisonDamage,
                       cooldown, sleepWakeUpChance, sleepMaxHit, canAccumulate, maxCharges, timeToCharge,
                       skillCooldown))

/// One effect, rolled and scaled, ready to be applied.
struct EffectSnapshot {
    EffectType e = EffectType::None;
    float damage = 0;
    float poisonDamage = 0;
    float power = 0;
    int turns = 0;
    int cooldown = 0;
    float poisonTime = 0;
    float skillCooldown = 0;
    float effectTime = 0;
    float sleepWakeUpChance = 0;
    int sleepMaxHit = 0;

    bool operator==(const EffectSnapshot&) const = default;
};
