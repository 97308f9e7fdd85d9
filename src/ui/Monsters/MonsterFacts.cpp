/*
 * Condenses a monster's attack powers and resistance entries into the few figures that the details
 * show. summariseResistances picks the effects, summarise samples each one along the meter, and
 * factorAt adds up what holds at one point.
 */
#include "ui/Monsters/MonsterFacts.h"

#include "support/Math.h"
#include "support/Strings.h"

#include <algorithm>
#include <limits>

namespace {

float factorAt(std::span<const SkillResistance> entries, EffectType effect, float point) {
    float sum = 0;
    for (const SkillResistance& entry : entries) {
        const Vec2 window = entry.activateDuration;
        // A window of zeros holds everywhere; other windows include both their ends.
        const bool holdsHere = window == Vec2(0) || (window.x <= point && point <= window.y);
        if (holdsHere && (entry.effect == effect || entry.effect == EffectType::All))
            sum += entry.factor;
    }
    return sum;
}

ResistanceSummary summarise(std::span<const SkillResistance> entries, EffectType effect) {
    constexpr float noticeableSpread = 0.1f;
    // The extremes start reversed so that the first sample replaces both. The effect needs an
    // entry of its own, which the caller ensures.
    float lowest = std::numeric_limits<float>::max(), highest = -lowest;
    for (const SkillResistance& entry : entries) {
        if (entry.effect != effect)
            continue;
        // Samples the ends of the effect's own windows. With 0.5 everywhere and another 0.5 from
        // 50 to 100, the sums are 0.5 at 0 and 1 at 50 and 100, which gives 0.75 and varies.
        for (const float point : {entry.activateDuration.x, entry.activateDuration.y}) {
            const float factor = factorAt(entries, effect, point);
            lowest = std::min(lowest, factor);
            highest = std::max(highest, factor);
        }
    }
    return {effect, (lowest + highest) / 2, highest - lowest > noticeableSpread};
}

}  // namespace

std::string mergePowers(std::span<const std::string> powers) {
    if (powers.empty() || powers.front().empty())
        return "";
    float sum = 0;
    // Text that is no number counts as 0 but still weighs in the mean: "10%" and "15%" give 12.5,
    // shown as "12%".
    for (const std::string_view power : powers)
        sum += parseNumber<float>(power.substr(0, power.find('%'))).value_or(0);
    const int mean = truncateToInt(sum / powers.size());
    if (mean == 0)
        return "";
    return std::to_string(mean) + (powers.front().ends_with('%') ? "%" : "");
}

Resilience ResistanceSummary::resilience() const {
    if (factor <= 0)
        return Resilience::Weak;
    // Only exactly 1 is immune; a factor above 1 is strong again.
    return factor == 1 ? Resilience::Immune : Resilience::Strong;
}

std::string ResistanceSummary::text() const {
    // Above 1 only the excess is shown, so 1.25 reads "25%", while -0.5 reads "150%".
    const float share = factor < 0 ? 1 - factor : factor > 1 ? factor - 1 : factor;
    return std::to_string(roundHalfEven(share * 100)) + (varies ? "% ?" : "%");
}

std::vector<ResistanceSummary> summariseResistances(std::span<const SkillResistance> entries) {
    std::vector<ResistanceSummary> summaries;
    for (const SkillResistance& entry : entries) {
        const bool isNew = std::ranges::find(summaries, entry.effect, &ResistanceSummary::effect) == summaries.end();
        // Entries for all effects get no summary of their own, as factorAt already adds them to
        // each of the others.
        if (isNew && entry.effect != EffectType::All)
            summaries.push_back(summarise(entries, entry.effect));
    }
    return summaries;
}
