#pragma once

#include "engine/scene/Ref.h"
#include "platform/ads/AdService.h"

class AdCard;

/// The game's own ads: posters for the tradespeople of Brakkenholt, on an AdCard. It has no banners, earns nothing and
/// talks to nobody. A reward is reported as its card is closed, just ahead of the close.
class HouseAds : public AdService {
public:
    void initialize(const std::string& appKey, const std::vector<AdType>& units) override;
    /// A loaded interstitial becomes ready `secondsBetweenAds` (a setting) after the close of the last one shown, or
    /// after it is first asked for.
    void load(AdType type) override;
    bool isReady(AdType type) const override;
    void show(AdType type) override;

private:
    void raise(AdType type, AdEvent event, const std::string& detail = {});
    void reportImpression(AdType type, const std::string& poster);

    std::vector<AdType> units;
    bool isInterstitialWanted = false;
    mutable std::optional<double> interstitialDue;  ///< Unscaled time.
    std::optional<double> interstitialClosed;       ///< Unscaled time.
    Ref<AdCard> card;
    int shown = 0;
};
