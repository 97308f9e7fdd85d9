#include "support/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

// Saves depend on this sequence. The values are the top halves of SplitMix64's published outputs for seed 0.
TEST(Random, KeepsItsSequence) {
    Random random(0);
    for (const std::int64_t bits : {0xe220a839u, 0x6e789e6au, 0x06c45d18u})
        EXPECT_EQ(random.between(INT_MIN, INT_MAX), bits + INT_MIN);
}

TEST(Random, ReachesBothEndsOfARangeAndNothingBeyond) {
    Random random(7);
    std::set<int> between, below;
    for (int i = 0; i < 200; ++i) {
        between.insert(random.between(-1, 2));
        below.insert(random.below(3));
    }
    EXPECT_THAT(between, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_THAT(below, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(random.below(0), 0);
}
