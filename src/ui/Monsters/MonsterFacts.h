#pragma once

// What the details pop-up makes of a monster's record.

#include "core/Monsters/MonsterBattleValues.h"

#include <span>

/// One figure for all the attacks of a kind: the mean of their `powers`, without its fraction. An empty power counts as
/// 0, the first says whether there is a figure and whether it is a percentage, and a mean of 0 gives none.
std::string mergePowers(std::span<const std::string> powers);

/// The values index a line's table of colours.
enum class Resilience { Weak = 0, Strong = 1, Immune = 3 };

/// How a monster takes one effect, over the whole meter.
struct ResistanceSummary {
    EffectType effect;
    float factor;  ///< Half way between the lowest and the highest.
    bool varies;

    Resilience resilience() const;
    /// "150%" for a weakness of a half, and "50% ?" for a resistance that varies about a half.
    std::string text() const;
};

/// One for each effect that has an entry of its own, in the order of their first entries.
std::vector<ResistanceSummary> summariseResistances(std::span<const SkillResistance> entries);
