#pragma once

#include "core/Missions/MissionRewardAttr.h"

#include <vector>

struct Drop {
    MissionRewardAttr reward;
    float chance = 1;
    int min = 1;  ///< A drop grants its reward once, whatever these two say.
    int max = 1;
    bool hideInHintScreen = false;

    /// Grants the reward, with its pop-up or else, for an item, with a notice.
    void process(bool showReward) const;
};
BOOST_DESCRIBE_STRUCT(Drop, (), (reward, chance, min, max, hideInHintScreen))

/// What a beaten monster may leave behind. A luck potion improves the odds.
struct Drops {
    std::vector<Drop> drops;

    /// The index of one drop, picked by weight; -1 for none.
    int getDrop() const;
    /// Grants `one` picked drop, or else each that passes a roll of its own: at most three without pop-ups.
    void process(bool one, bool showReward) const;
};
BOOST_DESCRIBE_STRUCT(Drops, (), (drops))
