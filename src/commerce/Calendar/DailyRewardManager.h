#pragma once

#include "core/Missions/MissionRewardAttr.h"
#include "core/Persistence/SaveLoad.h"

class DailyRewardItem;
enum class ClaimState;

struct DailyReward {
    MissionRewardAttr reward;
};

/// One day for each entry of "gems=5, coins=100, xp=20, pvpcoins=5, skillpoints=1, LifePotion=2" that can be read.
std::vector<DailyReward> parseDailyRewards(std::string_view table);

/// The state on `currentDay` of the tile at `index`, which was last stored as `stored`.
ClaimState claimStateOn(int currentDay, int index, ClaimState stored);

/// The calendar of daily rewards. Day 1 is the day after the first launch, and a day that is missed is lost. The table
/// is fixed when the calendar is first opened, and the day when the game is loaded.
class DailyRewardManager : public SaveLoad {
public:
    static inline Ref<DailyRewardManager> instance;

    Ref<Node> screen;
    Ref<Node> availableWarning;
    Ref<DailyRewardItem> baseItem;
    Ref<Node> view;
    std::string rewards;  ///< The table, unless there is a remote one.
    std::string title = "Daily Rewards";
    std::string description = "Venha e resgate seu premio diario.";

    void show();
    void hide();
    /// Claims the current day, if it is ready, and closes.
    void take();
    /// Scrolls back to the first day.
    void zeroPos();

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    void buildTiles();
    DailyRewardItem& tile(int index) const;
    void claim(int index);

    std::vector<DailyReward> days;
    int currentDay = 0;
    DateTime date;  ///< Of the last claim.
};
BOOST_DESCRIBE_STRUCT(DailyRewardManager, (SaveLoad),
                      (screen, availableWarning, baseItem, view, rewards, title, description, show, hide, take,
                       zeroPos))
