#pragma once

#include "battle/Records/BattleEntityInfo.h"
#include "engine/scene/Component.h"
#include "online/Account/PlayerInfo.h"

#include <memory>

class CanvasGroup;
class MultiplayerWaitRoomScreen;
class Snapshot;
struct BattleAction;

/// Runs one live battle at a time, from its invitation to its score. Each side simulates the fight for itself, from its
/// own moves and those that the other leaves in its list of messages. docs/duels.md tells the whole story.
class MultiplayerBattleManager : public Component {
public:
    /// Told whether it came to a fight.
    using FinishAction = std::function<void(bool fought)>;

    /// The value of a farewell from a side that won at its meter. The two meters can part, since an effect lasts only
    /// on its caster's side, so the other side takes the winner's word for it.
    static constexpr std::string_view wonMark = "Won";

    // The modes, which invitations carry by number.
    static constexpr int challenger = 0, challenged = 1, attacker = 2, defender = 3;
    static constexpr int receivingBit = 1, invasionBit = 2;
    static inline Ref<MultiplayerBattleManager> instance;

    float timeout = 20;           ///< Seconds of the opponent's silence that win the fight.
    float connectionTimeout = 5;  ///< Seconds without the server that lose it.
    /// Seconds that a win at the meter waits for the opponent's word, which may be that it won at its own meter too.
    /// Twice the time that a message takes to cross is enough.
    float claimWait = 2;
    Ref<MultiplayerWaitRoomScreen> waitRoomScreen;
    Ref<CanvasGroup> screens;  ///< Whatever is open there steps aside for the fight.

    bool active = false;
    int battleMode = challenger;

    static bool isActive() { return instance && instance->active; }
    /// A live fight has begun and runs.
    static bool isFighting() { return isActive() && instance->isStart; }
    static void markFinished(const std::string& id);

    /// Takes up an invitation, or declines it if the player cannot fight now.
    void startBattle(const std::string& id, FinishAction callback, int mode);
    void sendActionData(const BattleAction& action);
    /// Loses the fight, or calls it off if it has not begun.
    void cancel() { youWannaFinish(); }
    /// `wonAtMeter`: the farewell says so, for the other side to take its word.
    void finish(bool wonAtMeter = false);
    /// Called by the battle on each frame that the player's meter stands at a win in a live fight, which it holds
    /// until this ends it. Unless the opponent's word came first, the first call tells it of the win, which then waits
    /// for its word or for `claimWait`. The win stands unless the opponent won at its meter too and takes the toss.
    void claimWin();
    /// Of two wins claimed at once, the one that both sides pick: a toss made from the battle's id and the two uids.
    static bool winsTie(std::string_view battleID, std::string_view ownUid, std::string_view opponentUid);

    void showWaitRoom(int mode);
    void hideWaitRoom();

private:
    void onCreate() override { instance = this; }
    void onFrame() override;
    void onPause(bool) override { youWannaFinish(); }
    void onQuit() override;

    // LiveBattleStart.cpp
    static bool canFight();
    static void decline(const std::string& id);
    Routine join();
    Routine agree();
    Routine prepare();
    void startFight(const std::string& combatant);
    void giveUp(std::string_view messageKey);

    static void post(const std::string& id, const std::string& uid, std::string_view type, std::string value);
    void send(std::string_view type, std::string value = "");
    /// "OpponentFinish" with `value`, unless the fight has had its farewell: with a claim, a concession or its end.
    void sayFarewell(std::string value);
    void receive(const Snapshot& message);
    void youWannaFinish();
    /// `wonThere`: it says that it won at its meter, which may be short of its end here.
    void opponentWannaFinish(bool wonThere = false);
    void fightEnded(int exitCode);
    /// Whether a claimed win stands on the word heard so far.
    bool keepsClaim() const;
    void battleEnd(int exitCode) const;
    void showScreens(bool shown);

    bool isStart = false;
    bool opponentLeft = false;
    bool beaten = false;              ///< The opponent has said that it won at its meter.
    std::optional<DateTime> claimed;  ///< When the player's win at the meter was told.
    bool farewellSaid = false;
    std::string battleID;
    std::optional<PlayerInfo> opponent;  ///< As the battle's node has it. It stays for the score.
    BattleEntityInfo youInfo;
    FinishAction finishAction;
    std::shared_ptr<void> subscription;  ///< To the messages for the player.

    DateTime lastOpponentTime;
    DateTime lastYouTime;
    DateTime lastConnectionTime;
};
BOOST_DESCRIBE_STRUCT(MultiplayerBattleManager, (Component),
                      (timeout, connectionTimeout, claimWait, waitRoomScreen, screens, cancel))
