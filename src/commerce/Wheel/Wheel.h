#pragma once

#include "core/Missions/MissionRewardAttr.h"
#include "core/Persistence/SaveLoad.h"
#include "engine/animation/Curve.h"

class Animator;
class Button;
class CanvasGroup;
class MoneyView;
class Random;
class Skin;
class Text;

/// How a slot of the wheel is drawn. MONEY is coins, and COIN is gems.
BOOST_DEFINE_ENUM_CLASS(RewardType, MONEY, COIN, PVPCOIN, STAR, SKILLPOINT, ITEM, KEY, SKIN)

/// One slot of the prize wheel. Each of its two displays has a picture as its first child and a number as its second.
struct WheelItemInfo {
    RewardType rewardType = RewardType::MONEY;
    MissionRewardAttr reward;
    Ref<Skin> skin;
    bool collected = false;
    MissionRewardAttr secondReward;  ///< Gems, in place of a skin that the player owns.
    Ref<Node> secRewardGO;
    Ref<CanvasGroup> spot;

    const MissionRewardAttr& getReward() const { return reward; }
    const MissionRewardAttr& getSecondReward() const { return secondReward; }
    bool paysSecondReward() const;
    void reset();
    void OnCollected();
};
BOOST_DESCRIBE_STRUCT(WheelItemInfo, (), (rewardType, reward, skin, secondReward, secRewardGO, spot))

/// One of the `remaining` slots, which ascend. A draw of slot 0 stands only with `jackpotChance`, unless it is the
/// last.
int drawWheelSlot(const std::vector<int>& remaining, float jackpotChance, Random& random);

/// The prize wheel: every 24 hours a few spins for gems and one for a video, each of which wins a different slot.
/// A prize is granted when its pop-up closes, or sooner if the player leaves the game.
class Wheel : public SaveLoad {
public:
    static inline Ref<Wheel> instance;
    static constexpr int videoSpin = 0, gemSpin = 1;

    int spinCount = 2;  ///< Gem spins in a period.
    int spinCost = 20;
    Ref<Node> screen;
    Ref<Node> wheel;
    Ref<Node> spots;
    Ref<Animator> pointer;
    std::vector<SpriteRef> currencySprites;  ///< Coins, gems, PvP coins, experience, spell points and keys.
    std::vector<Curve> animationCurves;      ///< From 0 to 1, both ways.
    std::vector<WheelItemInfo> infos;        ///< Clockwise from the jackpot.
    Ref<Text> countText;
    Ref<Text> valueText;
    Ref<CanvasGroup> adButton;
    Ref<CanvasGroup> gemsButton;
    Ref<Button> closeButton;
    Ref<Node> hackButton;
    Ref<MoneyView> moneyView;
    Ref<Node> availableWarning;
    float maxPrizeReducerFactor = 0.5f;

    void show();
    /// Refused until the prize of a spin has been taken.
    void hide();
    void Spin(int mode);
    void hackReset();
    /// Fits the slots and the pointer to the wheel's size.
    void fixTextScales();
    /// Seconds to the end of the period.
    float timeRemaining() const;

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { instance = this; }
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onPause(bool paused) override;
    void onQuit() override { grantPrize(); }
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;
    bool savesPeriodically() const override { return false; }

    void checkPeriod();
    void beginPeriod();
    void drawSlot(const WheelItemInfo& info) const;
    bool canSpin() const;
    bool hasGemSpin() const;
    Routine runSpin();
    Routine turnTo(float target);
    void grantPrize();
    void endSpin();

    int currentSpinCount = 0;
    bool adSpin = true;
    DateTime resetDate;
    std::vector<int> prizesList;  ///< The slots still to be won, ascending.
    float anglePerItem = 0;
    bool spinning = false;  ///< From the payment until the prize's pop-up has closed.
    int itemNumber = -1;
    std::optional<MissionRewardAttr> owed;
};
BOOST_DESCRIBE_STRUCT(Wheel, (SaveLoad),
                      (spinCount, spinCost, screen, wheel, spots, pointer, currencySprites, animationCurves, infos,
                       countText, valueText, adButton, gemsButton, closeButton, hackButton, moneyView, availableWarning,
                       maxPrizeReducerFactor, show, hide, Spin, hackReset, fixTextScales))
