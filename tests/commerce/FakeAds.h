#pragma once

#include "platform/ads/AdService.h"

#include <thread>

/// Ads without a card: the test says how each one ends.
class FakeAds : public AdService {
public:
    bool ready = true;
    std::vector<AdType> loads;
    std::vector<AdType> shown;

    void initialize(const std::string&, const std::vector<AdType>&) override {}
    void load(AdType type) override { loads.push_back(type); }
    bool isReady(AdType) const override { return ready; }
    void show(AdType type) override {
        shown.push_back(type);
        // An interstitial stays unopened, so that tests which merely pass through a menu keep their sound.
        if (type == AdType::Rewarded)
            raise(type, AdEvent::Opened);
    }

    void raise(AdType type, AdEvent event) {
        std::thread([&] { listener->onAdEvent(type, event, ""); }).join();
    }

    /// The game has its answer within four frames.
    void endVideo(bool watched) {
        if (watched)
            raise(AdType::Rewarded, AdEvent::Rewarded);
        raise(AdType::Rewarded, AdEvent::Closed);
    }
};
