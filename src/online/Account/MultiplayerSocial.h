#pragma once

#include "core/Persistence/DataHash.h"
#include "engine/scene/Component.h"
#include "online/Account/PlayerInfo.h"
#include "online/Ranks/PvPRank.h"

#include <memory>
#include <optional>
#include <vector>

class BattleReplay;
class Snapshot;
struct PvPConfig;
struct PvPPlace;
struct RecordInfo;

/// The player's online identity, and all that is done under it. It logs in by itself once the tutorial is over and the
/// server answers, and from then on keeps the public record and the two cloud files up to date. Without a server it
/// does nothing unasked. docs/online.md tells the whole story.
class MultiplayerSocial : public Component {
public:
    using LoginAnswer = std::function<void(bool success)>;
    using Found = std::optional<std::vector<PlayerInfo>>;

    static constexpr int searchByName = 0, topPlayers = 1;
    static inline Ref<MultiplayerSocial> instance;

    int version = 1;             ///< Of this build's battle protocol.
    float autoSaveDelay = 60;    ///< Real seconds between cloud saves.
    float invasionTimeout = 15;  ///< Real seconds that the search for an opponent lasts.
    std::vector<PvPRank> ranks;
    Ref<Node> nickScreen;
    bool forceCreate = false;  ///< For developers: the next login asks for a nickname.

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
    /// The server's clock when anyone last logged in.
    DateTime serverTime;
    bool enableWorldReplay = false;

    /// Empty until the player has a nickname.
    const std::string& uid();
    /// From the presence list; null for someone who is not in it.
    const PlayerInfo* getPlayer(const std::string& uid) const;
    bool isMaxVersion() const { return version >= maxVersion; }

    // Login.cpp
    /// Answers false at once while another login runs, and for good once the nickname has been cancelled.
    void login(LoginAnswer callback, bool withOverlay);
    void loginAndShowScreen();
    void createPlayer(const std::string& name);
    void cancelCreate();

    // Records.cpp
    static PlayerInfo getPlayerInfo(const Snapshot& record);
    static void updateUserData(const PlayerInfo& info);
    /// Holds the frame. A name that cannot be checked counts as taken.
    static bool hasNickName(const std::string& name);
    /// Holds the frame. Answers none for a name that is too short to search by, and when the request fails.
    static void SearchPlayer(const std::string& name, int mode, const std::function<void(const Found&)>& callback);

    // CloudFiles.cpp
    void uploadData(std::string_view key, DataHash::Value value);
    /// Publishes the record and both files, unless another player's are shown.
    void save();
    void startViewUser(const PlayerInfo& info);
    void stopViewUser();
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

    // Battle/SharedRecords.cpp
    /// Offers a decided live battle for anyone to watch.
    static void sendRecordBattle(const BattleReplay& record);
    /// Makes it the one that the arena shows.
    static void sendLastBattle(const std::string& winner, const std::string& loser, const BattleReplay& replay);
    /// The newest hundred, longest first. Holds the frame.
    std::vector<RecordInfo> getBattleRecords() const;

private:
    struct Visit;

    /// Before anything that reads a protected value.
    int runOrder() const override { return -1000; }
    void onCreate() override { instance = this; }
    void onStart() override;
    void onFrame() override;
    void onQuit() override;

    void firebaseConnected();
    /// Calls `handler` with each value of that place, for as long as this component lives.
    void follow(const std::string& path, std::function<void(const Snapshot&)> handler);
    void readPlayers(const Snapshot& list);
    void updatePlayers();
    void publishRecord();

    void loginIfDue();
    void checkNickname();
    void askForNickname();
    void completeLogin(const Snapshot& record);
    void failLogin(const std::string& error);
    void hideLoginOverlay() const;
    void answerLogin(bool success);
    void setUid(std::string value);

    void load();
    Routine loadVisit(PlayerInfo host);
    void beginVisit(Visit visit);

    void receiveInvitation(const Snapshot& slot);
    void updateInvasions();
    bool isBattleLocked() const;
    void publishBattleLock();
    Routine searchForInvasion();
    static void showLastBattle(const Snapshot& battle);

    std::vector<std::shared_ptr<void>> subscriptions;
    std::optional<std::string> uid_;
    int maxVersion = 0;

    bool loading = true;  ///< A login runs, or the cloud is not ready for one.
    bool auth = false;
    bool showLoading = false;
    LoginAnswer loginAction;
    std::optional<double> lastFailedLogin;  ///< Unscaled seconds.

    bool loaded = false;  ///< The first download has ended, well or not.
    double lastSave = 0;  ///< Unscaled seconds.
    bool loadingView = false;

    std::string battleID;  ///< Of the last battle that this player set up.
    Ref<Job> settingUp;
    Ref<Job> invasionCoroutine;
    bool resetInvasion = false;  ///< The invitation has been taken, and its slot is to be cleared.
    DateTime lastInvasionTime;   ///< When the last fight as a defender ended.
    /// None before the first is published: a run that crashed may have left the gates open.
    std::optional<bool> lastBattleLocked;
    float battleLockedTime = 0;  ///< Real seconds for which the published lock has been out of date.
};
BOOST_DESCRIBE_STRUCT(MultiplayerSocial, (Component),
                      (version, autoSaveDelay, invasionTimeout, ranks, nickScreen, forceCreate, loginAndShowScreen,
                       stopViewUser))
