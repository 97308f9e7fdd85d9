#include "platform/ads/HouseAds.h"

#include "platform/Settings.h"
#include "platform/screens/AdCard.h"
#include "platform/screens/Overlay.h"
#include "support/Enums.h"

#include <algorithm>
#include <thread>

void HouseAds::initialize(const std::string& /*appKey*/, const std::vector<AdType>& wanted) {
    units = wanted;
}

void HouseAds::load(AdType type) {
    if (type == AdType::Banner)
        raise(type, AdEvent::FailedToLoad, "there are no banners");
    else if (type == AdType::Interstitial)
        isInterstitialWanted = true;
}

bool HouseAds::isReady(AdType type) const {
    if (card || std::ranges::count(units, type) == 0)
        return false;
    if (type == AdType::Rewarded)
        return true;
    // The wait starts when the last poster closed, or when the game first asks, which it never does during its
    // tutorial: counted from the load at launch, a poster would fall due the moment the player is let go.
    const double now = stage().time.unscaledNow;
    if (isInterstitialWanted && !interstitialDue)
        interstitialDue = interstitialClosed.value_or(now) + Settings::current().number("secondsBetweenAds");
    return interstitialDue && now >= *interstitialDue;
}

void HouseAds::show(AdType type) {
    if (!isReady(type))
        return raise(type, AdEvent::FailedToShow, "none is ready");
    if (type == AdType::Interstitial) {
        interstitialDue.reset();
        isInterstitialWanted = false;
    }
    card = &openOverlay("screens/store/ad-card").require<AdCard>();
    const bool isRewarded = type == AdType::Rewarded;
    card->play(shown++, isRewarded, [=, this](bool wasWatched) {
        card = nullptr;
        if (!isRewarded)
            interstitialClosed = stage().time.unscaledNow;
        if (isRewarded && wasWatched)
            raise(type, AdEvent::Rewarded);
        raise(type, AdEvent::Closed);
    });
    raise(type, AdEvent::Opened);
    reportImpression(type, card->posterName());
}

void HouseAds::raise(AdType type, AdEvent event, const std::string& detail) {
    if (!listener)
        return;
    // From another thread, as any supplier may. Waiting for it keeps a run with a seed reproducible.
    std::thread([&] { listener->onAdEvent(type, event, detail); }).join();
}

void HouseAds::reportImpression(AdType type, const std::string& poster) {
    AdImpression impression;
    impression.adNetwork = "house";
    impression.adUnit = enumName(type);
    impression.auctionId = std::to_string(shown);
    impression.instanceName = poster;
    impression.precision = "exact";
    impression.revenue = 0;
    stage().queue.post([this, impression] {
        if (listener)
            listener->onImpression(impression);
    });
}
