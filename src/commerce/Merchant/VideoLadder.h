#pragma once

// What the merchant and the three-video ladder share.

#include "core/Missions/MissionRewardAttr.h"
#include "core/Persistence/SaveLoad.h"

class Text;

/// One rung of a ladder: what it may pay, and which of those it does.
struct LadderStageInfo {
    static constexpr int notChosen = -1;

    std::vector<MissionRewardAttr> rewards;
    int _actual = notChosen;

    /// The index of its reward, which is chosen when first asked for.
    int actual();
    const MissionRewardAttr& get() { return rewards.at(actual()); }
    void pickRandom();
    /// Grants the reward and shows it. An empty rung pays nothing.
    void process();
};
BOOST_DESCRIBE_STRUCT(LadderStageInfo, (), (rewards))

using MerchantStageInfo = LadderStageInfo;
using TreeVideosStageInfo = LadderStageInfo;

/// Three rewards, each paid for a video, and then a cool-down. Its start is not saved, so a restart ends it.
class VideoLadder : public SaveLoad {
public:
    static constexpr int coolingDown = -1;

    float cooldownMinutes = 0;
    std::vector<LadderStageInfo> stages;

    int stage = 0;  ///< The next to be paid, or `coolingDown` after the last.

    void watchVideo();
    bool isCooldown() const { return stage == coolingDown; }
    /// Since the last cool-down began.
    TimeSpan cooldownTime() const { return DateTime::now() - cooldownStartTime; }
    /// Begins the cool-down, unless it is running.
    void reset();

    void onCheck(ContentCheck& check) const override;

protected:
    explicit VideoLadder(const char* keyPrefix) : keyPrefix(keyPrefix) {}

private:
    /// The last reward has been paid.
    virtual void onTopReached() {}
    virtual void onCooldownBegun() {}

    void onFrame() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    void climb();
    std::string choiceKey(std::size_t index) const;

    const std::string keyPrefix;
    DateTime cooldownStartTime;
};
BOOST_DESCRIBE_STRUCT(VideoLadder, (SaveLoad), (cooldownMinutes, stages))

/// Offers a ladder's next video, or says how long it must rest. It is redrawn once a second.
class VideoLadderScreen : public Component {
public:
    Ref<Node> screen;
    Ref<Node> view;  ///< The parent of the rungs.
    Ref<Node> videoButton;
    Ref<Text> cooldownText;
    Ref<Node> title;

    void show();
    void hide() { screen->hide(); }
    void watchVideo();

protected:
    void onFrame() override;

private:
    virtual VideoLadder& ladder() const = 0;
    virtual void buildRungs() = 0;

    int lastS = -1;
};
BOOST_DESCRIBE_STRUCT(VideoLadderScreen, (Component),
                      (screen, view, videoButton, cooldownText, title, show, hide, watchVideo))
