#pragma once

#include "battle/Records/BattleReplay.h"

#include <functional>

/// The set-up of one battle.
struct BattleInfo {
    int startTurn = 0;  ///< Carried, like `hasTimeout` and `isArena`, without any effect on the rules.
    int difficulty = 0;
    int wave = 0;  ///< From 1 in the battle event, and 0 outside it.
    int maxWave = 0;
    std::optional<BattleReplay> replay;  ///< To play back.
    bool noReward = false;
    bool hasTimeout = false;
    bool special = false;
    bool isBoss = false;
    bool isArena = false;
};

/// What a battle's starter is told, once, when it finishes.
struct BattleExit {
    static constexpr int won = 1;
    static constexpr int lost = -1;    ///< With the meter at an end.
    static constexpr int stopped = 0;  ///< Given up before that.

    using Callback = std::function<void(int)>;
};
