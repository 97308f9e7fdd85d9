/*
 * Scales a monster's level-dependent numbers to one point of its range.
 */
#include "core/Monsters/MonsterBattleValues.h"

MonsterLevelValues MonsterLevelValues::at(float k) const {
    k = clamp01(k);
    const auto across = [k](Vec2 range) { return blend(range.x, range.y, k); };
    // With a base of 100 and a factor of 3, k = 0 gives 100 and k = 1 gives 300; fractions are cut
    // off, not rounded.
    const auto grown = [k](float base, float factor) { return std::trunc(base * blend(1.f, factor, k)); };
    return {.level = {std::trunc(across(level)), 0},
            .hp = {grown(hp.x, hp.y), 0},
            .damage = {damage.x, damage.y, blend(1.f, damage.z, k)},
            .block = {grown(block.x, block.z), grown(block.y, block.z), 0},
            .powerFactor = {across(powerFactor), 0},
            .barSpeedFactor = {across(barSpeedFactor), 0},
            .coins = {grown(coins.x, coins.y), 0},
            .xp = {grown(xp.x, xp.y), 0}};
}
