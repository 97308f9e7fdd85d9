#pragma once

#include "core/Missions/MissionRewardAttr.h"
#include "core/Persistence/SaveLoad.h"

#include <functional>

class BattleEventRewardItem;
class LockedView;
class MoneyView;
class Text;

namespace Brakkenholt {
class Reward;
}

/// One line of monsters, and what each of its waves pays.
struct BattleEventDifficulty {
    std::string showName;  ///< A text key.
    Ref<LockedView> lockedView;
    std::vector<std::string> monsters;  ///< One for each wave.
    int minRank = 0;
    std::vector<MissionRewardAttr> rewards;     ///< The first time that a run ends on each wave.
    std::vector<MissionRewardAttr> secRewards;  ///< Every time after that.

    std::vector<bool> waveCompleted;  ///< Whose first reward has been paid.
};
BOOST_DESCRIBE_STRUCT(BattleEventDifficulty, (), (showName, lockedView, monsters, minRank, rewards, secRewards))

/// The king's tournament. A ticket buys a run through the waves of one difficulty, which pays for the last wave that it
/// cleared. Once in a run, a lost wave after the first can be fought again. Its own node stays active.
class BattleEventManager : public SaveLoad {
public:
    using Callback = std::function<void(bool)>;

    static inline Ref<BattleEventManager> instance;

    std::vector<BattleEventDifficulty> difficulties;
    /// The share of a full bar that the hunter's `hp` gains between waves. No battle rule reads that, or mana.
    float waveHPRestoreFactor = 0.3f;
    float waveMPRestoreFactor = 0.3f;
    int continuePrice = 2;  ///< Gems.
    int ticketPrice = 3;    ///< Gems.
    int dayTickets = 3;
    // The reminder of the daily tickets.
    std::string title = "Tickets";
    std::string description = "Venha resgatar seus tickets de batalha!";

    // The difficulties and their rewards.
    Ref<Node> screen;
    Ref<Text> ticketsText;
    Ref<BattleEventRewardItem> baseItem;
    Ref<Node> rewardsView;
    std::vector<Ref<Node>> difficultyChecks;

    // The offer of a second try.
    Ref<Node> loseScreen;
    Ref<Brakkenholt::Reward> actualWaveReward;
    Ref<Brakkenholt::Reward> nextWaveReward;
    Ref<Node> retryButtons;
    Ref<MoneyView> retryMoneyView;

    // The tickets.
    Ref<Node> ticketsScreen;
    Ref<Text> ticketsCountText;
    Ref<Text> dayTicketsText;
    Ref<Text> ticketMoreText;
    Ref<MoneyView> ticketMoneyView;
    Ref<Node> ticketsTakeButton;

    /// In the player's language.
    static std::string difficultyName(int difficulty);
    const MissionRewardAttr& getWaveReward(int ofDifficulty, int ofWave) const;
    bool hasTickets() const { return tickets > 0; }

    /// `action` is answered with false if the player closes the screen.
    void show(Callback action = {});
    void cancel();
    void hide() { showOnly(nullptr); }
    void selectDifficulty(int index);

    void showTickets();
    void hideTickets() { showOnly(screen); }
    void takeTickets();
    void buyTicket();

    void startEvent();
    void buyContinue();
    void showAdContinue();
    void cancelRetry() { showReward(); }

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { instance = this; }
    void onFrame() override;
    /// A second try that is left unanswered pays what giving up would. A game that is killed instead offers it again
    /// when it next loads.
    void onQuit() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;
    bool savesPeriodically() const override { return false; }

    void showOnly(const Node* pane);
    void listRewards();
    void drawTickets();
    TimeSpan timeToNextTake() const;

    Routine fightWave(float restoreFactor);
    void endWave(int exitCode);
    void showLose();
    void continueBattle();
    void showReward();
    int waveCount() const { return static_cast<int>(difficulties[difficulty].monsters.size()); }

    int tickets = 0;
    DateTime lastTicketTake;
    int difficulty = 0;
    int wave = 0;  ///< The one being fought, from 0; after a loss, the last one cleared, or -1.
    bool retryUsed = false;
    bool offered = false;  ///< The second try is on offer, and is stored so that it outlasts a killed game.
    Callback enterAction;
};
BOOST_DESCRIBE_STRUCT(BattleEventManager, (SaveLoad),
                      (difficulties, waveHPRestoreFactor, waveMPRestoreFactor, continuePrice, ticketPrice, dayTickets,
                       title, description, screen, ticketsText, baseItem, rewardsView, difficultyChecks, loseScreen,
                       actualWaveReward, nextWaveReward, retryButtons, retryMoneyView, ticketsScreen, ticketsCountText,
                       dayTicketsText, ticketMoreText, ticketMoneyView, ticketsTakeButton, cancel, hide,
                       selectDifficulty, showTickets, hideTickets, takeTickets, buyTicket, startEvent, buyContinue,
                       showAdContinue, cancelRetry))
