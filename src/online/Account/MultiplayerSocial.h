#pragma once

#include "core/Persistence/DataHash.h"
#include "engine/scene/Component.h"
#include "online/Account/PlayerInfo.h"

#include <optional>

class BattleReplay;

/// The player's online account, and the profile that it keeps in the cloud.
class MultiplayerSocial : public Component {
public:
    static inline Ref<MultiplayerSocial> instance;

    /// Every protected value that the game has read or written, as it last used it.
    DataHash userData;
    /// Whether `userData` changed since its last upload began.
    bool dataDirt = false;
    /// The signed-in player.
    std::optional<PlayerInfo> user;
    /// The player whose castle is shown in place of one's own.
    std::optional<PlayerInfo> viewUser;

    void uploadData(std::string_view key, DataHash::Value value);
    static bool isView() { return instance && instance->viewUser; }

    /// Offers a decided live battle for anyone to watch.
    static void sendRecordBattle(const BattleReplay& /*record*/) {}
    /// Makes it the one that the arena shows.
    static void sendLastBattle(const std::string& /*winner*/, const std::string& /*loser*/, const BattleReplay&) {}

private:
    /// Before anything that reads a protected value.
    int runOrder() const override { return -1000; }
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MultiplayerSocial, (Component), ())
