/*
 * Pure functions that turn battle numbers into multipliers, counts and lengths. They hold no
 * state, so they can be called in any order.
 */
#include "battle/Rules/MeterRules.h"

bool barAtkCondition(Vec2 window, float meter) {
    return window == Vec2(0) || (window.x < meter && meter < window.y);
}

float resistanceTo(EffectType effect, const std::vector<SkillResistance>& resistances, float meter) {
    float sum = 0;
    for (const SkillResistance& each : resistances)
        if ((each.effect == effect || each.effect == EffectType::All) && barAtkCondition(each.activateDuration, meter))
            sum += each.factor;
    // The result jumps once the sum passes 1: 0.7 gives 0.3, 1 gives 0, but 1.5 gives -1.5. A
    // negative sum, a weakness, raises the multiplier above 1.
    return sum > 1 ? -sum : 1 - sum;
}

bool isWeakTo(EffectType effect, const std::vector<SkillResistance>& resistances) {
    return std::ranges::any_of(resistances, [&](const auto& each) { return each.effect == effect && each.factor < 0; });
}

// Factors of 0.5 and 1.5 count as partial, while 1 and anything from 2 up do not.
bool partlyResists(EffectType effect, const std::vector<SkillResistance>& resistances) {
    return std::ranges::any_of(resistances, [&](const auto& each) {
        return each.effect == effect && each.factor > 0 && each.factor < 2 && each.factor != 1;
    });
}

// The count is not monotonic: 0.3 shows one arrow, 0.5 two, 0.8 three, and from 2 up it is one
// again.
int arrowCount(float rate) {
    const float size = std::abs(rate);
    if (size < 0.5f || size >= 2)
        return 1;
    return size < 0.8f ? 2 : 3;
}

Vec2 dangerZoneSpan(const DangerZoneSettings& zone, float meterWidth) {
    constexpr float margin = 3;
    const float half = meterWidth * 0.5f - margin;
    // Maps -1 to 1 onto the meter less its margins. For a width of 206, half is 100, so a zone
    // from 0 to 0.5 starts at 0 and is 50 wide.
    const float left = clamp01(zone.dangerZoneStart * 0.5f + 0.5f) * 2 * half - half;
    return {left, 2 * half * clamp01(zone.dangerZoneEnd * 0.5f + 0.5f) - half - left};
}

float calcBarSize(float maxValue, float enemyMaxValue, float minBarSize, float maxBarSize) {
    constexpr float unitsPerPoint = 4;
    if (maxValue <= 0)
        return minBarSize;
    if (enemyMaxValue <= 0)
        return maxBarSize;
    // Both bars get the same two scales, since each is computed from the smaller or larger of the
    // pair, and so keep their proportion. With limits of 40 and 300, values of 100 and 50 give 300
    // and 150. Where both limits cannot be met, the final clamp wins over the proportion.
    const float up = std::max(1.f, minBarSize / (unitsPerPoint * std::min(maxValue, enemyMaxValue)));
    const float down = std::max(1.f, unitsPerPoint * std::max(maxValue, enemyMaxValue) / maxBarSize);
    return std::clamp(unitsPerPoint * maxValue * up / down, minBarSize, maxBarSize);
}

int boostedReward(float amount, float potionBoost, float castlePercent) {
    // Rounded once, at the end: 10 with a potion of 1.5 and a castle of 20 percent gives 18.
    return roundHalfEven(amount * potionBoost * (1 + castlePercent / 100));
}
