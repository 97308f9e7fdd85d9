/*
 * Implements six service interfaces in one object without state. Where a call takes a completion
 * callback, it is run before the call returns, so a caller must be ready for the answer when it
 * asks.
 */
#pragma once

#include "platform/cloud/AnalyticsService.h"
#include "platform/cloud/Attribution.h"
#include "platform/cloud/CloudPlatform.h"
#include "platform/cloud/CrashReports.h"
#include "platform/cloud/PushMessages.h"
#include "platform/cloud/RemoteValues.h"

/// Every hosted service, for a game without a server: the check fails, there are no values, and reports go nowhere.
class OfflineCloud : public CloudPlatform,
                     public RemoteValues,
                     public AnalyticsService,
                     public Attribution,
                     public CrashReports,
                     public PushMessages {
public:
    void checkDependencies(std::function<void(DependencyStatus)> answer) override {
        answer(DependencyStatus::Unavailable);
    }

    // The error carries no code, since no service gave one. Activating succeeds all the same, and
    // leaves allValues() empty.
    void fetch(TimeSpan, Done done) override { done(CloudError{"there is no server", std::nullopt}); }
    void activate(Done done) override { done(std::nullopt); }
    Values allValues() const override { return {}; }

    void logEvent(const std::string&, const Parameters&) override {}

    void event(const std::string&, const EventParameters&) override {}
    void inAppPurchase(const Product&, const EventParameters&, bool) override {}
    void adRevenue(const AdRevenue&) override {}

    void log(const std::string&) override {}
    void reportNonFatal(const std::exception&) override {}

    // Both listeners are dropped, so neither a token nor a message ever arrives.
    void subscribe(Listener, Listener) override {}
};
