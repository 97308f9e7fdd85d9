#pragma once

#include "core/Monsters/MonsterKinds.h"
#include "engine/scene/Component.h"

/// Makes its item a bait or a potion. One of each group can be in use at a time.
class BaitValues : public Component {
public:
    static constexpr int baitGroup = 0;
    static constexpr int luckGroup = 3;
    static constexpr int coinGroup = 4;
    static constexpr int experienceGroup = 5;
    static constexpr int levelGroup = 6;

    int group = baitGroup;
    float duration = 0;
    int type = 0;
    MonsterRarity rarity = MonsterRarity::None;
    float boost = 100;  ///< A multiplier.
};
BOOST_DESCRIBE_STRUCT(BaitValues, (Component), (group, duration, type, rarity, boost))
