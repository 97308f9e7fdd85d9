#pragma once

// The records that say how a monster fights. An `activateDuration` is the stretch of the meter, from -1 to 1, in which
// its record counts; both ends at 0 mean always.

#include "core/Effects/EffectAttrs.h"
#include "support/Math.h"

#include <string>
#include <vector>

/// A monster's numbers over its range of levels.
struct MonsterLevelValues {
    Vec2 level{0};           ///< From x to y.
    Vec2 hp{0};              ///< x at the lowest level, growing to y times that.
    Vec3 damage{0};          ///< From x to y a hit, times a factor that grows from 1 to z.
    Vec3 block{0};           ///< From x to y, growing to z times that.
    Vec2 powerFactor{0};     ///< From x to y.
    Vec2 barSpeedFactor{0};  ///< From x to y.
    Vec2 coins{0};           ///< Like `hp`.
    Vec2 xp{0};              ///< Like `hp`.

    /// The numbers `k` of the way (0 to 1) up the range: each in its x, the block in x and y, the damage factor in z.
    MonsterLevelValues at(float k) const;
};
BOOST_DESCRIBE_STRUCT(MonsterLevelValues, (), (level, hp, damage, block, powerFactor, barSpeedFactor, coins, xp))

/// Makes the monster stronger or weaker while the meter is in a window.
struct MinMax {
    float damageFactor = 1;
    float powerFactor = 1;
    Vec2 activateDuration{0};
};
BOOST_DESCRIBE_STRUCT(MinMax, (), (damageFactor, powerFactor, activateDuration))

struct SkillResistance {
    EffectType effect = EffectType::None;  ///< All matches every type.
    float factor = 0;
    Vec2 activateDuration{0};
};
BOOST_DESCRIBE_STRUCT(SkillResistance, (), (effect, factor, activateDuration))

struct MonsterSkill {
    std::string tag;
    EffectType effect = EffectType::None;
    EffectAttrs custom;
    float chance = 0;
    float cooldownTime = 0;
    Vec2 activateDuration{0};
    float timerEnd = 0;         ///< Seconds from this skill to the monster's next turn.
    float curCooldownTime = 0;  ///< Ready once this reaches `cooldownTime`.
};
BOOST_DESCRIBE_STRUCT(MonsterSkill, (),
                      (tag, effect, custom, chance, cooldownTime, activateDuration, timerEnd, curCooldownTime))

/// Skills played one after another.
struct ComboList {
    std::string tag;
    float chance = 0;
    std::vector<MonsterSkill> combo;
    float cooldownTime = 0;
    float curCooldownTime = 0;
    Vec2 activateDuration{0};
};
BOOST_DESCRIBE_STRUCT(ComboList, (), (tag, chance, combo, cooldownTime, curCooldownTime, activateDuration))

/// A stretch of the meter that is marked as dangerous.
struct DangerZoneSettings {
    float dangerZoneStart = 0;
    float dangerZoneEnd = 0;
};
BOOST_DESCRIBE_STRUCT(DangerZoneSettings, (), (dangerZoneStart, dangerZoneEnd))
