/*
 * Runs one roll of the roulette at a time, from the payment to the prize. Once buy or video has
 * paid, startRoll picks a top speed and clears `finish`, and onFrame then calls roll until the
 * wheel has stopped and its prize is handed out. The slot is not drawn beforehand: it follows from
 * where the wheel comes to rest. While `finish` is false, show, hide, buy and a watched video are
 * all turned away, so the rewards cannot change under a turning wheel.
 */
#include "commerce/Wheel/RouletteScreen.h"

#include "commerce/Ads/AdsManager.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "core/Currencies/Money.h"
#include "core/Services/Analytics.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Item/MoneyView.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Map/MapScreen.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/PopUps/Reward.h"
#include "ui/PopUps/RewardScreen.h"
#include "ui/Sound/Sounds.h"

int rouletteSlotAt(float rotation) {
    constexpr double slotAngle = 360. / rouletteSlots;
    // The wheel turns towards negative angles, hence the minus: at -50 degrees, 50 / 22.5 floors
    // to slot 2. The second modulo brings a negative remainder back in range, so +10 degrees gives
    // -1 and then slot 15.
    return (floorToInt(-rotation / slotAngle) % rouletteSlots + rouletteSlots) % rouletteSlots;
}

void RouletteScreen::show(SpriteRef sprite, std::vector<MissionRewardAttr> rewards, int value) {
    // On a visit the purse is another player's.
    if (!r->finish || MultiplayerSocial::isView())
        return;
    r->screen->show();
    r->active = true;
    // Zero puts slot 0 under the pointer again; roll adds `r0` only when it draws the wheel.
    r->rotation = 0;
    r->roulette->node().setRotation(r->r0);
    r->roulette->sprite = sprite;
    r->rewards2 = std::move(rewards);
    for (int slot = 0; slot < rouletteSlots; ++slot)
        r->chips.at(slot)->build(r->rewards2.at(slot));
    r->value = value;
    r->moneyView->Build(MoneyType::Coins, value);
    MapScreen::hideButtons();
}

void RouletteScreen::hide() {
    if (finish)
        screen->hide();
}

void RouletteScreen::buy() {
    if (!finish)
        return;
    if (!Money::canRemove(value))
        return Sounds::PlayBuySellFailed();
    Analytics::LogEvent("Roulette", "Spent_Coins", 1);
    Sounds::PlayBuySellSucess();
    Money::remove(value, nullptr, "Roulette");
    startRoll();
}

void RouletteScreen::video() {
    constexpr double secondsBetweenVideos = 120;
    if (!AdsManager::adLoaded(AdType::Rewarded) || stage().time.unscaledNow - videoT0 < secondsBetweenVideos)
        return MsgManager::show(TextLang::get("video_wait"));
    AdsManager::Show(AdType::Rewarded, [self = Ref(this)](bool watched) {
        // The roulette may have gone, or another roll begun, while the video ran. The wait starts
        // only after this test, so a video broken off costs the player nothing.
        if (!watched || !self || !self->finish)
            return;
        Analytics::LogEvent("Roulette", "Watch_Video", 1);
        self->videoT0 = stage().time.unscaledNow;
        self->startRoll();
    });
}

void RouletteScreen::onCheck(ContentCheck& check) const {
    check.require(chips.size() == rouletteSlots, "needs 16 chips");
    check.require(accel > 0 && friction > 0, "never stops without accel and friction");
    pointer->requireStates(check, {"Flick"});
}

void RouletteScreen::onStart() {
    r0 = roulette->node().rotation();
}

void RouletteScreen::onFrame() {
    if (!finish) {
        const int slot = rouletteSlotAt(rotation);
        roll(stage().time.delta);
        // Compares the slots before and after the step, so the pointer flicks once a frame even if
        // several slots went by.
        if (rouletteSlotAt(rotation) != slot)
            pointer->restart("Flick");
    }
    // `active` is only exchanged once the screen is off, which gives the map its buttons back a
    // single time for each show.
    if (!screen->isActive() && std::exchange(active, false))
        MapScreen::showButtons();
}

void RouletteScreen::onPause(bool paused) {
    // A game in the background may be ended without a word.
    if (paused)
        runToTheEnd();
}

void RouletteScreen::startRoll() {
    speed = 0;
    toSpeed = stage().random.range(minSpeed, maxSpeed);
    rolling = false;
    setFinished(false);
}

void RouletteScreen::roll(float seconds) {
    // With friction 1, a wheel at speed 1.5 needs 1.5 seconds to stop. The clamp to `toSpeed` lets
    // the test below see the top speed reached exactly.
    speed = rolling ? std::max(0.f, speed - friction * seconds) : std::min(toSpeed, speed + accel * seconds);
    rotation -= speed;
    roulette->node().setRotation(r0 + rotation);
    if (!rolling) {
        rolling = speed >= toSpeed;
    } else if (speed <= 0) {
        // Closes the roll before paying, so a runToTheEnd called during the payment finds nothing
        // left to run.
        setFinished(true);
        const MissionRewardAttr& prize = rewards2.at(rouletteSlotAt(rotation));
        prize.process();
        RewardScreen::show(prize);
    }
}

void RouletteScreen::runToTheEnd() {
    constexpr float usualFrame = 1.f / 60;
    // Ends only because accel and friction are above zero, as onCheck requires.
    while (!finish)
        roll(usualFrame);
}

void RouletteScreen::setFinished(bool isFinished) {
    finish = isFinished;
    buttons->setActive(finish);
    closeButton->interactable = finish;
}

void RouletteButton::OnClick() {
    if (TutorialManager::isFinish())
        RouletteScreen::show(sprite, rewards, value);
}

void RouletteButton::onCheck(ContentCheck& check) const {
    check.require(rewards.size() == rouletteSlots, "needs 16 rewards");
    for (const MissionRewardAttr& reward : rewards)
        reward.check(check, node());
}
