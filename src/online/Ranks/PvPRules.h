#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A place on the ladder. The neighbours of its two ends have a rank that does not exist.
struct PvPPlace {
    int rank = 0;
    int level = 0;
    int points = 0;  ///< Inside the level.

    bool operator==(const PvPPlace&) const = default;
};

/// What an invasion brings; either may be negative.
struct PvPScore {
    int points = 0;
    int coins = 0;
};

/// The operator's rules for rank points, and the arithmetic that follows from them.
struct PvPConfig {
    static constexpr const char* builtIn =
        "RankLevels=3; WinPointsFactor=0.02; WinCoinsFactor=0.25; LoseFactor=0.5; MinPvPLevel=6; levelFilter=10; "
        "MinInvadeInterval=1; PointsPerLevel=150,150,150,150";

    int rankLevels = 0;
    float winPointsFactor = 0;
    float winCoinsFactor = 0;
    float loseFactor = 0;
    int minPvPLevel = 0;  ///< The player's rank at which PvP opens.
    int levelFilter = 0;
    float minInvadeInterval = 0;                  ///< Minutes of peace after being invaded.
    std::vector<int> pointsPerLevel{0, 0, 0, 0};  ///< By rank, and never empty. The last serves the higher ranks too.

    /// Skips what it does not know and a key without a value, and takes 0 for a value that is no number.
    static PvPConfig parse(std::string_view text);

    int getRankPointsPerLevel(int rank) const;
    int getMaxRankPoints(int rankCount) const;
    /// Past the top it is the last level, full.
    PvPPlace calcPvPRank(int points, int rankCount) const;
    PvPPlace levelAbove(PvPPlace place) const;
    PvPPlace levelBelow(PvPPlace place) const;

    /// `exitCode` is one of BattleExit's. The closer the two players stand, the more is at stake.
    PvPScore score(int exitCode, int ownPoints, int opponentPoints, int maxPoints) const;
};

/// "I", "II" or "III".
std::string getRankLevelText(int level);
