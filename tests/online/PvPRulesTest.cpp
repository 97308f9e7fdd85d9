/*
 * Checks, against tables of expected results, how `PvPConfig` reads its text, places points on the
 * ladder and scores an invasion.
 */
#include "online/Ranks/PvPRules.h"

#include <gmock/gmock.h>

namespace {

TEST(PvPRules, ParsingForgivesAndTheLadderFollowsIt) {
    const auto config =
        PvPConfig::parse(" rankLEVELS = 9; RankLevels=2; nonsense=1; LoseFactor; MinPvPLevel=x; WinCoinsFactor = 0.5;"
                         "PointsPerLevel=10, 20; WinCoinsFactor= ; PointsPerLevel=");
    EXPECT_EQ(config.winCoinsFactor, 0.5f);
    EXPECT_EQ(config.minPvPLevel, 0);
    // Three ranks of two levels cost 10 + 10, then 20 + 20 twice, as the last price also serves
    // the ranks beyond the list. So 99 points leave 39 in rank 2, which is level 1 with 19 points.
    EXPECT_EQ(config.getMaxRankPoints(3), 100);
    const std::pair<int, PvPPlace> places[] = {{-5, {0, 0, 0}},  {19, {0, 1, 9}},   {20, {1, 0, 0}},
                                               {99, {2, 1, 19}}, {100, {2, 1, 20}}, {INT_MAX, {2, 1, 20}}};
    for (const auto& [points, place] : places)
        EXPECT_EQ(config.calcPvPRank(points, 3), place) << points;
    EXPECT_EQ(config.levelAbove({0, 1}), (PvPPlace{1, 0}));
    EXPECT_EQ(config.levelBelow({0, 0}), (PvPPlace{-1, 1}));
    EXPECT_EQ(PvPConfig::parse("").calcPvPRank(5, 4).rank, 3);
}

TEST(PvPRules, AnInvasionIsWorthMoreBetweenEquals) {
    // For a win, a gap as wide as the 1800 handed to `score` pays just 1 point and 1 coin, and
    // INT_MAX must pay the same.
    const int cases[][5] = {
        // own, opponent, exit code, points, coins
        {0, 0, 1, 37, 10},   {0, 0, -1, -20, 0},   {0, 0, 0, -20, -6}, {500, 600, 1, 35, 10}, {500, 600, -1, -19, 0},
        {0, 1350, 1, 10, 3}, {0, 1350, 0, -6, -3}, {0, 1800, 1, 1, 1}, {0, 1800, -1, -2, 0},  {0, INT_MAX, 1, 1, 1},
    };
    for (const auto& [own, opponent, exitCode, points, coins] : cases) {
        const PvPScore score = PvPConfig::parse(PvPConfig::builtIn).score(exitCode, own, opponent, 1800);
        EXPECT_EQ(std::pair(score.points, score.coins), std::pair(points, coins)) << opponent << ' ' << exitCode;
    }
}

}  // namespace
