#pragma once

#include "battle/Records/BattleAction.h"
#include "engine/scene/Component.h"

#include <vector>

/// Runs a live battle against another player.
class MultiplayerBattleManager : public Component {
public:
    static constexpr int challenger = 0, challenged = 1, attacker = 2, defender = 3;
    static inline Ref<MultiplayerBattleManager> instance;

    bool active = false;
    int battleMode = challenger;
    std::vector<BattleAction> outbox;  ///< The player's moves, as the opponent will see them.

    static bool isActive() { return instance && instance->active; }
    void sendActionData(const BattleAction& action) { outbox.push_back(action); }

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MultiplayerBattleManager, (Component), ())
