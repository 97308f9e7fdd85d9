/*
 * Takes requests for ads, passes them to the AdService and turns its events into answers. Show
 * stores the caller's answer in the record of that ad type. Events from the service go into a
 * queue under a lock, and onFrame empties it on the main thread, where they change the records,
 * the volume and the reload times. A rewarded video ends in one of two ways, with its reward or
 * with a short wait after the close, and both go through answer().
 */
#include "commerce/Ads/AdsManager.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "core/App/Globals.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Services/Analytics.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/Settings.h"
#include "platform/preferences/Preferences.h"
#include "support/Enums.h"
#include "support/Log.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Monsters/MonsterScreen.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/PopUps/AskManager.h"
#include "ui/Spells/SpellsScreen.h"

namespace {

constexpr AdType adTypes[] = {AdType::Interstitial, AdType::Banner, AdType::Rewarded};
/// A service may report the reward after the close.
constexpr int framesToWaitForReward = 3;
constexpr const char* noAdsRow = "2,7,0";

bool isRidOfAds() {
    return Globals::instance->hasNoAds || ItemsAttrs::get("RemoveAds")->globalCount != 0;
}

bool isTimeToOfferNoAds(int interstitials) {
    // The count has been raised before it gets here, so it starts at 1, and the offer comes at 5,
    // 10, 20, 30 and so on.
    return interstitials == 5 || interstitials % 10 == 0;
}

void offerNoAds() {
    AskManager::show(TextLang::get("offer-noads"), [](bool yes) {
        if (!yes)
            return;
        // Either screen may be open or absent. They are closed first so that they do not stay over
        // the menu that opens next.
        if (SpellsScreen::instace)
            SpellsScreen::instace->hide();
        if (MonsterScreen::instance)
            MonsterScreen::instance->ForceHide();
        MenuManager::instance->goDirect(noAdsRow);
    });
}

/// A visit that was already on its way can begin behind the video.
Routine answerAtHome(AdsManager::Answer answer, bool watched) {
    co_await until([] { return !MultiplayerSocial::isView(); });
    answer(watched);
}

}  // namespace

void AdsManager::Show(AdType type, Answer answer) {
    // Banners are never served through here, and interstitials not before the tutorial is
    // finished.
    const bool isServed = type == AdType::Rewarded || (type == AdType::Interstitial && TutorialManager::isFinish());
    if (!instance || !isServed || MultiplayerSocial::isView()) {
        if (answer)
            answer(false);
        return;
    }
    AdInfo& ad = hash->at(type);
    // This replaces an answer still owed to an earlier request, which then never comes.
    ad.action = std::move(answer);
    ad.rewardCloseFrames = 0;
    // An answer to one video may ask for the next before the first has reported its close. The
    // flag makes handleClose leave the new request alone.
    ad.outlivesOpenAd = ad.isOpen;
    // A rewarded video skips both checks, so players without ads can still watch one for its
    // reward.
    if (type == AdType::Rewarded || (canShowAd(type) && adLoaded(type)))
        AdService::current().show(type);
}

bool AdsManager::canShowAd(AdType type) {
    return TutorialManager::isFinish() && !isRidOfAds() && hash->contains(type) && hash->at(type).visible;
}

bool AdsManager::adLoaded(AdType type) {
    return instance && (type == AdType::Interstitial || type == AdType::Rewarded) && !MultiplayerSocial::isView() &&
           AdService::current().isReady(type);
}

void AdsManager::setVisible(AdType type, bool visible) {
    if (instance)
        hash->at(type).visible = visible;
}

void AdsManager::addCallback(AdType type, AdEvent name) {
    const std::lock_guard lock(callbacksLock);
    callbacks.push_back({type, name});
}

void AdsManager::reload(AdType type) {
    // Rewarded videos are not loaded by hand here; for them only the due time is cleared.
    if (type != AdType::Rewarded)
        AdService::current().load(type);
    hash->at(type).reloadTime = 0;
}

void AdsManager::InterestialCount() {
    const int count = ++Globals::instance->interestialCount;
    Preferences::current().setInt("interestial-count", count);
    Log::error("INTERESTIAL COUNT: {}", count);
    if (isTimeToOfferNoAds(count) && !MultiplayerSocial::isView() && !isRidOfAds())
        offerNoAds();
}

void AdsManager::MuteVolume() {
    // Only the first call stores the volume. A second one would otherwise store 0, and the game
    // would stay silent after the ad.
    if (!_previousAudioVolume)
        _previousAudioVolume = std::exchange(Mixer::current().listenerVolume, 0.f);
}

void AdsManager::ResetVolume() {
    if (const auto volume = std::exchange(_previousAudioVolume, std::nullopt))
        Mixer::current().listenerVolume = *volume;
}

void AdsManager::onCreate() {
    instance = this;
    // Each type needs its record before anything else runs, since most lookups use at(), which
    // throws for a missing key.
    for (const AdType type : adTypes)
        (*hash)[type] = {};
}

void AdsManager::onStart() {
    AdService& service = AdService::current();
    // The listener comes before initialize, so that events raised while the service starts have
    // somewhere to go.
    service.setListener(this);
    service.initialize(Settings::current().text("adAppKey"), {AdType::Rewarded, AdType::Interstitial});
    for (const AdType type : adTypes)
        reload(type);
}

void AdsManager::onFrame() {
    for (auto& [type, ad] : *hash) {
        if (ad.reloadTime > 0 && stage().time.unscaledNow > ad.reloadTime)
            reload(type);
        // The close sets the counter to 1, and the next frames see 1, 2 and 3. On the third the
        // video counts as unwatched, unless its reward has arrived and reset the counter.
        if (ad.rewardCloseFrames > 0 && ad.rewardCloseFrames++ == framesToWaitForReward)
            answer(ad, false);
    }
    // Outside the lock, since an answer may ask for another ad and so raise more events.
    for (const AdCallbackInfo event : takeCallbacks())
        handle(event);
}

void AdsManager::onDestroy() {
    // The service must not go on calling a destroyed component, nor may the game stay muted if
    // this goes while an ad is open.
    AdService::current().setListener(nullptr);
    ResetVolume();
}

void AdsManager::onAdEvent(AdType type, AdEvent event, const std::string& detail) {
    Log::info("{}.OnAd{} {}", enumName(type), enumName(event), detail);
    // The service may call from another thread, so nothing but the queue is touched here. Banner
    // events are logged and go no further.
    if (type == AdType::Interstitial || type == AdType::Rewarded)
        addCallback(type, event);
}

void AdsManager::onImpression(const AdImpression& impression) {
    Analytics::LogAdImpression(impression);
}

std::vector<AdCallbackInfo> AdsManager::takeCallbacks() {
    const std::lock_guard lock(callbacksLock);
    // The whole queue is swapped out at once, so events that arrive during handling wait for the
    // next frame.
    return std::exchange(callbacks, {});
}

void AdsManager::handle(AdCallbackInfo event) {
    AdInfo& ad = hash->at(event.type);
    if (event.name == AdEvent::Opened) {
        ad.isOpen = true;
        MuteVolume();
    } else if (event.name == AdEvent::Closed) {
        handleClose(event.type);
    } else if (event.name == AdEvent::Rewarded && event.type == AdType::Rewarded) {
        answer(ad, true);
    } else if (event.name == AdEvent::FailedToLoad && event.type == AdType::Interstitial) {
        // At 50 seconds this gives 60, and the first frame later than that loads again.
        ad.reloadTime = stage().time.unscaledNow + RETRY_DELAY;
    }
}

void AdsManager::handleClose(AdType type) {
    AdInfo& ad = hash->at(type);
    ad.isOpen = false;
    ResetVolume();
    if (type == AdType::Interstitial) {
        ad.reloadTime = stage().time.unscaledNow + RETRY_DELAY;
        InterestialCount();
    } else if (!std::exchange(ad.outlivesOpenAd, false)) {
        // If the reward came before the close, the answer has already been given, and the wait
        // ends without effect.
        ad.rewardCloseFrames = 1;
    }
}

void AdsManager::answer(AdInfo& ad, bool watched) {
    ad.rewardCloseFrames = 0;
    // Emptying the action before the answer starts lets each request be answered only once,
    // whichever of reward and timeout comes first.
    if (Answer owed = std::exchange(ad.action, {}))
        start(answerAtHome(std::move(owed), watched));
}

void CanWatch::onStart() {
    if (!btn)
        btn = &node().require<Button>();
}

void CanWatch::onFrame() {
    // This is also false on a visit and while there is no AdsManager.
    btn->interactable = AdsManager::adLoaded(AdType::Rewarded);
}
