#pragma once

#include "battle/Records/BattleAction.h"
#include "battle/Records/BattleEntityInfo.h"

struct BattleReplayAction {
    float time = 0;  ///< Real seconds since the recording began.
    BattleAction action;
};

/// A recorded battle: both combatants, and every action with its time. It records and plays on real time.
class BattleReplay {
public:
    /// Of the format that this program writes and plays.
    static constexpr int version = 2;
    static constexpr int playerWon = 1, playerLost = 2;

    BattleEntityInfo player;  ///< The side that recorded it.
    BattleEntityInfo monster;
    std::vector<BattleReplayAction> actions;
    int startTurn = 0;
    int winner = 0;  ///< 0 when unknown.
    int v = 0;       ///< The version that it was read in; 0 for one made here.

    void StartRecord(const BattleEntityInfo& recorder, const BattleEntityInfo& opponent);
    void addAction(const BattleAction& action);

    void StartReplay();
    /// The next action once its time has passed: at most one a call.
    std::optional<BattleAction> getActual();
    bool isEnd() const { return replayAction >= actions.size(); }
    float getDuration() const { return actions.empty() ? 0 : actions.back().time; }

    std::string serialize() const;
    /// None when the bytes are faulty anywhere. It takes any version.
    static std::optional<BattleReplay> deserialize(std::string_view bytes);

private:
    float elapsed() const;

    double startTime = 0;
    std::size_t replayAction = 0;  ///< The next to hand out.
};
