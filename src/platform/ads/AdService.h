#pragma once

#include "platform/AdImpression.h"
#include "support/Current.h"

#include <boost/describe/enum.hpp>

#include <vector>

BOOST_DEFINE_ENUM_CLASS(AdType, None, Interstitial, Rewarded, Banner)
BOOST_DEFINE_ENUM_CLASS(AdEvent, Opened, Closed, Rewarded, FailedToLoad, FailedToShow, Ready)

/// Whoever supplies the ads. It keeps rewarded videos loaded by itself; the other types are loaded on request.
class AdService : public Current<AdService> {
public:
    class Listener {
    public:
        /// On any thread. `detail` explains a failure.
        virtual void onAdEvent(AdType type, AdEvent event, const std::string& detail) = 0;
        /// On the main thread.
        virtual void onImpression(const AdImpression& impression) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AdService() = default;

    /// Replaces the listener. Once it has returned the old one hears no more.
    void setListener(Listener* newListener) { listener = newListener; }

    virtual void initialize(const std::string& appKey, const std::vector<AdType>& units) = 0;
    virtual void load(AdType type) = 0;
    virtual bool isReady(AdType type) const = 0;
    virtual void show(AdType type) = 0;
    virtual void setPaused(bool /*paused*/) {}

protected:
    Listener* listener = nullptr;
};
