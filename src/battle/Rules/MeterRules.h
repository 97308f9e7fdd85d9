#pragma once

// The arithmetic of the meter, the bars and the rewards. A `meter` is the meter's place, from -1 to 1.

#include "core/Monsters/MonsterBattleValues.h"

/// Whether the meter is strictly inside the window. One with both ends at 0 always holds.
bool barAtkCondition(Vec2 window, float meter);

/// What damage of that type is multiplied by: 0 blocks it, and below 0 it is absorbed.
float resistanceTo(EffectType effect, const std::vector<SkillResistance>& resistances, float meter);
// These two go by entries for exactly that type, wherever the meter is.
bool isWeakTo(EffectType effect, const std::vector<SkillResistance>& resistances);
bool partlyResists(EffectType effect, const std::vector<SkillResistance>& resistances);

/// Half of what damage over time does in one of sixty frames a second; the meter's second move makes up the rest.
inline float overTimeStep(const EffectSnapshot& effect) {
    return effect.poisonDamage / (effect.effectTime * 120);
}

/// How many arrows show for a change of that many thousandths of the meter's range.
int arrowCount(float rate);
/// The left edge and the width of a danger zone, from the middle of a meter that wide.
Vec2 dangerZoneSpan(const DangerZoneSettings& zone, float meterWidth);
/// The length that a bar starts a battle with. One whose range is empty has the least.
float calcBarSize(float maxValue, float enemyMaxValue, float minBarSize, float maxBarSize);

/// Coins or experience, with a potion's multiplier and a castle's percentage.
int boostedReward(float amount, float potionBoost, float castlePercent);
