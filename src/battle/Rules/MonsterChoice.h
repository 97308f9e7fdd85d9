#pragma once

#include "core/Monsters/MonsterBattleValues.h"

class Random;

/// What a monster does with a turn.
struct MonsterChoice {
    enum Kind { Attack, Skill, Combo };

    Kind kind = Attack;
    int index = 0;  ///< Among its skills or its combos.

    bool operator==(const MonsterChoice&) const = default;
};

/// What a monster can see when it chooses.
struct MonsterOutlook {
    float meter = 0;      ///< From -1 to 1.
    float playerBar = 0;  ///< Within its range, from 0 to 1.
    bool isSilenced = false;
};

/// A skill's chance, except that a Freeze waits for the player's bar to be low, or high if its power is negative.
float getIAChance(const MonsterSkill& skill, float playerBar);

MonsterChoice chooseMove(const std::vector<MonsterSkill>& skills, const std::vector<ComboList>& combos,
                         const MonsterOutlook& outlook, Random& random);
