/*
 * Runs a prize wheel on which each slot can be won once in a period of a day, for gems or for a
 * watched video. Spin takes the payment and starts runSpin, which draws the slot first and only
 * then turns the wheel to it. The prize waits in `owed` until the reward screen calls back or the
 * game is paused, whichever comes first; grantPrize empties `owed`, so it is paid once.
 * `prizesList` holds the slots still to be won, and it is saved together with the spins left and
 * the end of the period.
 */
#include "commerce/Wheel/Wheel.h"

#include "commerce/Ads/AdsManager.h"
#include "core/App/Globals.h"
#include "core/Currencies/PremiumMoney.h"
#include "core/Possessions/Skins.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Item/MoneyView.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/RewardScreen.h"

#include <fmt/core.h>

namespace {

constexpr int fullTurn = 360;
constexpr int turnsOfASpin = 4;
constexpr float spinSeconds = turnsOfASpin * 5;
/// How far anticlockwise from the top the first slot is drawn.
constexpr float firstSlotAngle = 75;
/// A wheel that has never been spun stands here, with the pointer on a peg.
constexpr float restAngle = 300;
// The key's picture has a fixed place at the end of `currencySprites`; drawSlot finds the other
// currencies' pictures by their RewardType.
constexpr std::size_t keySprite = 5;

// Expects an Image as the first child and a Text as the second. Without a number the Text is
// switched off, so the 0 written to it stays unseen.
void fillDisplay(const Node& display, const SpriteRef& picture, std::optional<int> number) {
    display.child(0).require<Image>().sprite = picture;
    display.child(1).setActive(number.has_value());
    display.child(1).require<Text>().text = std::to_string(number.value_or(0));
}

/// Only the letters a to z change.
std::string upperCased(std::string text) {
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    return text;
}

void offer(CanvasGroup& button, bool isOnOffer) {
    button.interactable = isOnOffer;
    button.alpha = isOnOffer ? 1 : 0.4f;
}

}  // namespace

bool WheelItemInfo::paysSecondReward() const {
    // The type is tested first, so `skin` is left alone in slots of other types.
    return rewardType == RewardType::SKIN && skin->available;
}

void WheelItemInfo::reset() {
    collected = false;
    spot->alpha = 1;
}

void WheelItemInfo::OnCollected() {
    collected = true;
    spot->alpha = 0;
}

// Slot 0 is the jackpot and has to pass a second test. With {0, 3, 7} remaining and a chance of
// 0.25, a drawn 0 stands if random.value() gives 0.1, while 0.6 draws again between 3 and 7. If 0
// is the only slot left it is taken without the test. `remaining` must not be empty, and 0 must
// come first in it, since the second draw skips just the first entry.
int drawWheelSlot(const std::vector<int>& remaining, float jackpotChance, Random& random) {
    const int last = static_cast<int>(remaining.size()) - 1;
    const int slot = remaining[random.between(0, last)];
    const bool drawsAgain = slot == 0 && last > 0 && random.value() >= jackpotChance;
    return drawsAgain ? remaining[random.between(1, last)] : slot;
}

void Wheel::show() {
    // On a visit the wheel and the purse are another player's.
    if (MultiplayerSocial::isView())
        return;
    // The player may have come by a skin since the slots were last drawn.
    for (const WheelItemInfo& info : infos)
        drawSlot(info);
    screen->show();
}

void Wheel::hide() {
    if (!spinning)
        screen->hide();
}

void Wheel::Spin(int mode) {
    if (!canSpin())
        return;
    if (mode == gemSpin && hasGemSpin()) {
        --currentSpinCount;
        PremiumMoney::remove(spinCost, "");
        start(runSpin());
    } else if (mode == videoSpin && adSpin) {
        AdsManager::Show(AdType::Rewarded, [self = Ref(this)](bool watched) {
            // Asks canSpin again, because things may have changed while the video ran. `adSpin` is
            // given up only here, so a video broken off leaves the offer standing.
            if (!watched || !self || !self->canSpin())
                return;
            self->adSpin = false;
            self->start(self->runSpin());
        });
    }
}

void Wheel::hackReset() {
    beginPeriod();
}

void Wheel::fixTextScales() {
    constexpr float sizePerPointerHeight = 1.8f;
    // The shorter side counts, so that spots and pointer fit a wheel whose rect is not square. At
    // a size of 900 the pointer sits 900 / 1.8 = 500 from the wheel's position.
    const float size = std::min(wheel->rect().width(), wheel->rect().height());
    spots->setScale(size / spots->rect().width());
    pointer->node().setLocalPosition(wheel->localPosition() + Vec2(0, size / sizePerPointerHeight));
}

float Wheel::timeRemaining() const {
    return static_cast<float>(std::max(0., (resetDate - DateTime::now()).totalSeconds()));
}

void Wheel::onCheck(ContentCheck& check) const {
    // Keeps the angle of a slot whole: 12 slots take 30 degrees each.
    check.require(!infos.empty() && fullTurn % infos.size() == 0, "needs a number of slots that divides 360");
    check.require(currencySprites.size() == keySprite + 1, "needs six currencySprites");
    check.require(!animationCurves.empty(), "has no animationCurves");
    for (const WheelItemInfo& info : infos) {
        info.reward.check(check, node());
        check.require(info.rewardType != RewardType::SKIN || info.secRewardGO, "a skin's slot lacks secRewardGO");
    }
    pointer->requireStates(check, {"Flick"});
}

void Wheel::onEnable() {
    constexpr float secondsToLoad = 0.1f;
    hackButton->setActive(Globals::instance->hack);
    moneyView->Build(MoneyType::Gems, 0);
    // The delay leaves onLoad time to fill `resetDate`. Compared too early, a date already past
    // would start a new period over the saved one.
    after(secondsToLoad, [this] { checkPeriod(); });
}

void Wheel::onStart() {
    SaveLoad::onStart();
    anglePerItem = infos.empty() ? 0 : static_cast<float>(fullTurn) / static_cast<float>(infos.size());
    valueText->text = std::to_string(spinCost);
}

void Wheel::onFrame() {
    if (!screen->isActive())
        return;
    countText->text = fmt::format("{} {}", currentSpinCount, upperCased(TextLang::get("remaining")));
    offer(*gemsButton, hasGemSpin());
    offer(*adButton, adButton->node().isActive() && AdsManager::adLoaded(AdType::Rewarded) && adSpin);
}

void Wheel::onPause(bool paused) {
    // A game in the background may be ended without a word.
    if (paused)
        grantPrize();
}

void Wheel::onSave(SecurePrefs& prefs) {
    // Stored the other way round, as "video spin used up"; onLoad turns it back.
    prefs.set("wheel_adSpin", !adSpin);
    prefs.set("wheel_currentSpinAmount", currentSpinCount);
    prefs.set("wheel_resetDate", resetDate);
    for (std::size_t i = 0; i < infos.size(); ++i)
        prefs.set(fmt::format("wheel_infos_{}", i), infos[i].collected);
    for (std::size_t i = 0; i < prizesList.size(); ++i)
        prefs.set(fmt::format("wheel_prizes_{}", i), prizesList[i]);
    // Tells onLoad how many of the numbered keys count. When the list shrinks from 12 to 11, the
    // old key 11 is not overwritten, but it is no longer read either.
    prefs.set("wheel_prizesCount", static_cast<int>(prizesList.size()));
}

void Wheel::onLoad(SecurePrefs& prefs) {
    adSpin = !prefs.getFlag("wheel_adSpin");
    resetDate = prefs.getDate("wheel_resetDate");
    currentSpinCount = prefs.getInt("wheel_currentSpinAmount", spinCount, 0);
    // Goes through OnCollected and reset so that each spot's alpha follows its flag.
    for (std::size_t i = 0; i < infos.size(); ++i)
        prefs.getFlag(fmt::format("wheel_infos_{}", i)) ? infos[i].OnCollected() : infos[i].reset();
    prizesList.resize(prefs.getInt("wheel_prizesCount", 0, 0, static_cast<int>(infos.size())));
    for (std::size_t i = 0; i < prizesList.size(); ++i)
        prizesList[i] = prefs.getIndex(fmt::format("wheel_prizes_{}", i), infos.size());
}

void Wheel::checkPeriod() {
    if (timeRemaining() <= 0)
        beginPeriod();
}

void Wheel::beginPeriod() {
    adSpin = true;
    currentSpinCount = spinCount;
    // The period runs for 24 hours from this moment, not to midnight. The next one begins when
    // checkPeriod finds this date passed.
    resetDate = DateTime::now() + TimeSpan::fromDays(1);
    prizesList.clear();
    for (WheelItemInfo& info : infos) {
        // The size before the push is the slot's own index, so the list runs 0, 1, 2 and so on.
        // Erasing keeps that order, which drawWheelSlot relies on to find the jackpot in front.
        prizesList.push_back(static_cast<int>(prizesList.size()));
        info.reset();
        drawSlot(info);
    }
    availableWarning->show();
}

void Wheel::drawSlot(const WheelItemInfo& info) const {
    const Node& spot = info.spot->node();
    const auto spriteOf = [&](RewardType currency) { return currencySprites[static_cast<int>(currency)]; };
    switch (info.rewardType) {
    case RewardType::KEY: return fillDisplay(spot, currencySprites[keySprite], info.reward.itens);
    case RewardType::ITEM: return fillDisplay(spot, info.reward.getSprite(), std::nullopt);
    case RewardType::SKIN:
        fillDisplay(spot, info.skin->getSprite(), std::nullopt);
        fillDisplay(*info.secRewardGO, spriteOf(RewardType::COIN), info.secondReward.value);
        // Either the skin's picture or the coins show, never both.
        spot.child(0).setActive(!info.paysSecondReward());
        return info.secRewardGO->setActive(info.paysSecondReward());
    default: return fillDisplay(spot, spriteOf(info.rewardType), info.reward.getCount());
    }
}

bool Wheel::canSpin() const {
    // The list must hold something, as drawWheelSlot cannot draw from an empty one.
    return !spinning && !prizesList.empty() && !MultiplayerSocial::isView();
}

bool Wheel::hasGemSpin() const {
    return currentSpinCount > 0 && PremiumMoney::canRemove(spinCost);
}

Routine Wheel::runSpin() {
    constexpr float secondsToSeeTheSlot = 0.25f;
    spinning = true;
    closeButton->interactable = false;
    adButton->node().findAbove<Animator>()->set("hide", 1);
    // Drawn and noted in `owed` before the wheel moves, so a pause in mid-turn can already pay the
    // prize.
    itemNumber = drawWheelSlot(prizesList, maxPrizeReducerFactor, stage().random);
    const WheelItemInfo& info = infos[itemNumber];
    if (!info.collected)
        owed = info.paysSecondReward() ? info.getSecondReward() : info.getReward();
    // A copy, because a pause empties `owed` while the reward screen still has to show what was
    // won.
    const std::optional<MissionRewardAttr> prize = owed;

    // Brings the slot to the top after four turns. With 12 slots, slot 3 gives 3 * 30 + 1440 - 75
    // = 1455, which is 15 degrees past the last full turn.
    co_await turnTo(itemNumber * anglePerItem + turnsOfASpin * fullTurn - firstSlotAngle);
    co_await realSeconds(secondsToSeeTheSlot);
    if (!prize) {
        endSpin();
        co_return;
    }
    RewardScreen::show(*prize, [self = Ref(this)] {
        self->grantPrize();
        self->infos[self->itemNumber].OnCollected();
        // Must come before hide, which refuses while `spinning` is set.
        self->endSpin();
        self->availableWarning->hide();
        self->hide();
    });
}

Routine Wheel::turnTo(float target) {
    // The pointer flicks just before a peg passes it.
    constexpr float leadFromAPeg = 28, leadFromASlot = 13;
    // Drops the full turns of the last spin. From 1455 the wheel starts again at 15; otherwise the
    // next target would lie close by or even behind it.
    const float from = std::fmod(wheel->rotation(), static_cast<float>(fullTurn));
    const Curve curve = animationCurves[stage().random.below(static_cast<int>(animationCurves.size()))];
    // With 12 slots the first peg is heard after 30 + 13 = 43 degrees, or 58 from the rest angle,
    // and later ones every 30.
    float nextTick = anglePerItem + (from == restAngle ? leadFromAPeg : leadFromASlot);
    pointer->restart("Flick");
    for (float elapsed = 0; elapsed < spinSeconds; elapsed += stage().time.unscaledDelta) {
        const float turned = (target - from) * curve.at(elapsed / spinSeconds);
        wheel->setRotation(from + turned);
        if (turned > nextTick) {
            nextTick += anglePerItem;
            pointer->restart("Flick");
        }
        co_await nextFrame();
    }
    // The loop stops short of the curve's end, so the exact target is set here.
    wheel->setRotation(target);
}

void Wheel::grantPrize() {
    const auto prize = std::exchange(owed, std::nullopt);
    if (!prize)
        return;
    // Struck off first, because granting saves.
    WheelItemInfo& info = infos[itemNumber];
    // Sets only the flag. The wheel may still be turning when a pause brings us here, and the spot
    // stays visible until OnCollected.
    info.collected = true;
    std::erase(prizesList, itemNumber);
    // Applies whichever of the slot's two rewards is paid.
    if (info.rewardType == RewardType::SKIN)
        info.skin->hidden = false;
    prize->process();
}

// Both ways out of runSpin need this, or the close button stays dead and Spin keeps refusing.
void Wheel::endSpin() {
    spinning = false;
    closeButton->interactable = true;
}
