/*
 * Pays one rung of a ladder for each rewarded video watched, then rests until the cool-down has
 * run out. A watched video leads to climb(), which advances the stage, starts the rest after the
 * last rung and grants the reward. The screen polls its ladder each frame while open, but redraws
 * only when the seconds change.
 */
#include "commerce/Merchant/VideoLadder.h"

#include "commerce/Ads/AdsManager.h"
#include "core/App/Globals.h"
#include "engine/content/Reader.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/RewardScreen.h"

#include <fmt/core.h>

int LadderStageInfo::actual() {
    if (_actual == notChosen)
        pickRandom();
    return _actual;
}

void LadderStageInfo::pickRandom() {
    _actual = stage().random.below(static_cast<int>(rewards.size()));
}

// The empty check comes before get(), which would otherwise have to pick from an empty list.
void LadderStageInfo::process() {
    if (rewards.empty())
        return;
    get().process();
    RewardScreen::show(get());
}

// The ad reports back later, so the ladder may be gone or resting by then. climb() relies on this
// check, as a stage of -1 is no index into `stages`.
void VideoLadder::watchVideo() {
    AdsManager::Show(AdType::Rewarded, [self = Ref(this)](bool watched) {
        if (watched && self && !self->isCooldown())
            self->climb();
    });
}

// Returning early keeps a second call from restarting the clock. The stage and start time are set
// before the hook runs, so it finds the ladder already resting.
void VideoLadder::reset() {
    if (isCooldown())
        return;
    stage = coolingDown;
    cooldownStartTime = DateTime::now();
    onCooldownBegun();
}

void VideoLadder::onCheck(ContentCheck& check) const {
    check.require(stages.size() == 3, "needs three stages");
    for (const LadderStageInfo& rung : stages)
        for (const MissionRewardAttr& reward : rung.rewards)
            reward.check(check, node());
}

void VideoLadder::onFrame() {
    if (isCooldown() && cooldownTime().totalMinutes() > cooldownMinutes)
        stage = 0;
}

void VideoLadder::onSave(SecurePrefs& prefs) {
    prefs.set(keyPrefix + ".s=", stage);
    // Asking for actual() settles any open choice, so the save holds the reward that the player
    // will get.
    for (std::size_t i = 0; i < stages.size(); ++i)
        prefs.set(choiceKey(i), stages[i].actual());
}

void VideoLadder::onLoad(SecurePrefs& prefs) {
    constexpr int notChosen = LadderStageInfo::notChosen;
    const auto lastIndexOf = [](const auto& list) { return std::max(0, static_cast<int>(list.size()) - 1); };
    stage = prefs.getInt(keyPrefix + ".s=", 0, coolingDown, lastIndexOf(stages));
    for (std::size_t i = 0; i < stages.size(); ++i)
        stages[i]._actual = prefs.getInt(choiceKey(i), notChosen, notChosen, lastIndexOf(stages[i].rewards));
}

// The rung is copied because reset() may make a subclass choose new rewards. With three rungs,
// paying at stage 2 raises it to 3, which starts the cool-down before the copy is paid.
void VideoLadder::climb() {
    // The step is taken first, so that it is in the save that granting makes.
    LadderStageInfo paid = stages.at(stage);
    if (++stage == std::ssize(stages)) {
        reset();
        onTopReached();
    }
    paid.process();
}

std::string VideoLadder::choiceKey(std::size_t index) const {
    return fmt::format("{}_stage{}.a=", keyPrefix, index);
}

void VideoLadderScreen::show() {
    // On a visit the ladder is another player's.
    if (MultiplayerSocial::isView())
        return;
    screen->show();
    buildRungs();
    // Makes the next frame redraw at once instead of waiting for the second to change.
    lastS = -1;
}

void VideoLadderScreen::watchVideo() {
    ladder().watchVideo();
    lastS = -1;
}

void VideoLadderScreen::onFrame() {
    if (!screen->isActive())
        return;
    const TimeSpan rested = ladder().cooldownTime();
    if (std::exchange(lastS, rested.seconds()) == rested.seconds())
        return;
    const bool isResting = ladder().isCooldown();
    const TimeSpan left = TimeSpan::fromMinutes(ladder().cooldownMinutes) - rested;
    cooldownText->text =
        TextLang::get("watch_3_ads_locked") + ' ' + Globals::formatTime(left, TextLang::get("unit_day"));
    cooldownText->node().setActive(isResting);
    videoButton->setActive(!isResting && AdsManager::adLoaded(AdType::Rewarded));
    title->setActive(!isResting);
}
