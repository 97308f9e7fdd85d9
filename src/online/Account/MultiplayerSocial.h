#pragma once

#include "core/Persistence/DataHash.h"
#include "engine/scene/Component.h"
#include "online/Account/PlayerInfo.h"
#include "online/Ranks/PvPRank.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class BattleReplay;
class Snapshot;
struct PvPConfig;
struct PvPPlace;
struct RecordInfo;

/// The player's online account, and the profile that it keeps in the cloud.
class MultiplayerSocial : public Component {
public:
    static inline Ref<MultiplayerSocial> instance;

    int version = 1;             ///< Of this build's battle protocol.
    float invasionTimeout = 15;  ///< Real seconds that the search for an opponent lasts.
    std::vector<PvPRank> ranks;

    /// Every protected value that the game has read or written, as it last used it.
    DataHash userData;
    /// Whether `userData` changed since its last upload began.
    bool dataDirt = false;
    /// The signed-in player.
    std::optional<PlayerInfo> user;
    /// The player whose castle is shown in place of one's own.
    std::optional<PlayerInfo> viewUser;
    /// The presence list, by uid.
    std::map<std::string, PlayerInfo> players;
    bool enableWorldReplay = false;

    std::string uid() const { return user ? user->uid : ""; }
    bool isMaxVersion() const { return version >= maxVersion; }
    static void updateUserData(const PlayerInfo& /*info*/) {}
    void save() {}
    void uploadData(std::string_view key, DataHash::Value value);
    static bool isView() { return instance && instance->viewUser; }

    // Ranks/PvPRules.cpp
    /// Read once a run: a remote value that comes later waits for the next.
    static const PvPConfig& config();
    static int getMaxRankPoints();
    static PvPPlace calcPvPRank(int points);

    // Battle/Invitations.cpp
    /// Invites both sides to a challenge or an invasion; `mode` is the player's own.
    void battle(const PlayerInfo& opponent, int mode);
    /// Calls off whatever the wait room is waiting for.
    void cancelBattle();
    void startInvade();
    /// Takes each value of the player's invitation slot.
    void receiveInvitation(const Snapshot& slot);

    // Battle/SharedRecords.cpp
    /// Offers a decided live battle for anyone to watch.
    static void sendRecordBattle(const BattleReplay& record);
    /// Makes it the one that the arena shows.
    static void sendLastBattle(const std::string& winner, const std::string& loser, const BattleReplay& replay);
    /// The newest hundred, longest first. Holds the frame.
    std::vector<RecordInfo> getBattleRecords() const;
    /// Takes each value of "LastBattle".
    static void showLastBattle(const Snapshot& battle);

private:
    /// Before anything that reads a protected value.
    int runOrder() const override { return -1000; }
    void onCreate() override { instance = this; }
    void onFrame() override;

    void updateInvasions();
    bool isBattleLocked() const;
    void publishBattleLock();
    Routine searchForInvasion();

    int maxVersion = 0;

    std::string battleID;  ///< Of the last battle that this player set up.
    Ref<Job> settingUp;
    Ref<Job> invasionCoroutine;
    bool resetInvasion = false;  ///< The invitation has been taken, and its slot is to be cleared.
    DateTime lastInvasionTime;   ///< When the last fight as a defender ended.
    /// None before the first is published: a run that crashed may have left the gates open.
    std::optional<bool> lastBattleLocked;
    float battleLockedTime = 0;  ///< Real seconds for which the published lock has been out of date.
};
BOOST_DESCRIBE_STRUCT(MultiplayerSocial, (Component), (version, invasionTimeout, ranks, cancelBattle))
