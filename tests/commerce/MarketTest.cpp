/*
 * Lets market prices drift for a few seconds, checks the limits they keep to, and checks that a
 * restart brings them back.
 */
#include "commerce/Market/StockManager.h"
#include "core/Monsters/MonsterAttrs.h"
#include "tests/game/GameTest.h"

namespace {

using Market = GameTest;

TEST_F(Market, PricesDriftWithinTheirRarityAndRangeAndAreKept) {
    load("- {use: catalogue/all}\n- {name: Market, StockManager: {autoVarSwaps: 500, autoVarFactor: 0.3}}");
    const auto& monsters = MonsterAttrs::instance->monstersAttrs;
    monsters[0]->fixedPrice = true;
    wait(5);

    // This is a copy, so it still holds the old values after restart().
    const std::vector<float> multipliers = at("Market").require<StockManager>().multValue;
    std::map<MonsterRarity, float> drift;
    // Gains and losses cancel out within a rarity: a multiplier at 1.5 needs others of its rarity
    // to lose 0.5 in all.
    forEachEntry(monsters, [&](const MonsterValues& monster, int i) { drift[monster.rarity] += multipliers[i] - 1; });
    for (const auto& [rarity, total] : drift)
        EXPECT_NEAR(total, 0, 0.001);
    EXPECT_EQ(multipliers[0], 1);
    EXPECT_NEAR(std::ranges::min(multipliers), 0.5, 0.001);
    EXPECT_NEAR(std::ranges::max(multipliers), 2, 0.001);

    restart();
    frames(1);
    EXPECT_THAT(at("Market").require<StockManager>().multValue,
                testing::Pointwise(testing::FloatNear(0.001f), multipliers));
}

}  // namespace
