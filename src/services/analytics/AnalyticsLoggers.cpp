/*
 * Passes analytics events, purchases and ad impressions on to the services that record them.
 * AggregatedAnalyticsLogger repeats each call to the loggers registered with it. The Firebase
 * logger turns all three kinds into named events and holds them until Firebase is initialized,
 * while the Singular logger hands each kind straight to its own call on Attribution.
 */
#include "services/analytics/AnalyticsLoggers.h"

#include "platform/cloud/AnalyticsService.h"
#include "platform/cloud/Attribution.h"
#include "services/startup/FirebaseInitializer.h"

#include <algorithm>

namespace Orrindale::Analytics {
namespace {

// Maps each type an event parameter can hold to one that Firebase takes: no value becomes the text
// "null", true becomes 1 and false 0. The bool overload is preferred to the generic one, which
// passes the rest through unchanged.
struct ToFirebaseParameter {
    AnalyticsService::Value operator()(std::monostate) const { return "null"; }
    AnalyticsService::Value operator()(bool value) const { return std::int64_t{value}; }
    AnalyticsService::Value operator()(const auto& value) const { return value; }
};

AnalyticsService::Parameters ToFirebaseParameters(const EventParameters& parameters) {
    AnalyticsService::Parameters converted;
    for (const auto& [name, value] : parameters)
        converted.emplace_back(name, std::visit(ToFirebaseParameter(), value));
    return converted;
}

}  // namespace

// Keeps a pointer and does not own the logger, which must therefore outlive this object.
// Registering the same logger twice has no effect, so its events are not doubled. Earlier events
// are not replayed to a late one.
void AggregatedAnalyticsLogger::RegisterLogger(IAnalyticsLogger& logger) {
    if (std::ranges::count(loggers, &logger) == 0)
        loggers.push_back(&logger);
}

void AggregatedAnalyticsLogger::LogEvent(const std::string& name, const EventParameters& parameters) {
    for (IAnalyticsLogger* logger : loggers)
        logger->LogEvent(name, parameters);
}

void AggregatedAnalyticsLogger::LogInAppPurchase(const Product& product, const EventParameters& parameters,
                                                 bool isRestore) {
    for (IAnalyticsLogger* logger : loggers)
        logger->LogInAppPurchase(product, parameters, isRestore);
}

void AggregatedAnalyticsLogger::LogAdImpression(const AdImpressionData& data) {
    for (IAnalyticsLogger* logger : loggers)
        logger->LogAdImpression(data);
}

void FirebaseAnalyticsLogger::LogEvent(const std::string& name, const EventParameters& parameters) {
    // The name and the parameters are captured by copy because the callback may run after the
    // caller's are gone. The service is looked up when the callback runs, not when the event is
    // logged.
    Firebase::FirebaseInitializer::Instance().RunOnInitialized(
        [name, parameters] { AnalyticsService::current().logEvent(name, ToFirebaseParameters(parameters)); });
}

void FirebaseAnalyticsLogger::LogInAppPurchase(const Product& product, const EventParameters& parameters, bool) {
    EventParameters all = parameters;
    all.emplace_back("product_id", product.id);
    // Going through LogEvent makes a purchase wait for the initialization as well.
    LogEvent(purchaseEvent, all);
}

void FirebaseAnalyticsLogger::LogAdImpression(const AdImpressionData& data) {
    EventParameters parameters;
    // An empty text means that the value is unknown, and its parameter is left out rather than
    // sent blank.
    const auto addIfKnown = [&](const char* name, const std::string& text) {
        if (!text.empty())
            parameters.emplace_back(name, text);
    };
    addIfKnown("ad_platform", data.AdPlatform);
    // The currency goes with the revenue and is left out without it. The test is for presence, so
    // a known revenue of 0 is still sent.
    if (data.Revenue) {
        parameters.emplace_back("currency", data.Currency);
        parameters.emplace_back("value", *data.Revenue);
    }
    addIfKnown("ad_format", data.AdType);
    addIfKnown("ad_source", data.AdNetwork);
    addIfKnown("ad_unit_name", data.AdUnitName);
    if (data.LifetimeRevenue)
        parameters.emplace_back("lifetime_revenue", *data.LifetimeRevenue);
    addIfKnown("ad_impression_id", data.ImpressionId);
    addIfKnown("country", data.Country);
    addIfKnown("ab_group", data.AbGroup);
    addIfKnown("segment_name", data.SegmentName);
    addIfKnown("placement", data.Placement);
    addIfKnown("ad_unit_id", data.AdUnitId);
    addIfKnown("precision", data.Precision);
    LogEvent(adImpressionEvent, parameters);
}

void SingularAnalyticsLogger::LogEvent(const std::string& name, const EventParameters& parameters) {
    Attribution::current().event(name, parameters);
}

void SingularAnalyticsLogger::LogInAppPurchase(const Product& product, const EventParameters& parameters,
                                               bool isRestore) {
    Attribution::current().inAppPurchase(product, parameters, isRestore);
}

void SingularAnalyticsLogger::LogAdImpression(const AdImpressionData& data) {
    // Attribution gets a fixed set of fields, so an unknown revenue goes out as 0 and empty texts
    // go as they are, unlike in the Firebase logger. Lifetime revenue, country, group and segment
    // are not passed on.
    Attribution::current().adRevenue({.adPlatform = data.AdPlatform,
                                      .currency = data.Currency,
                                      .revenue = data.Revenue.value_or(0),
                                      .impressionId = data.ImpressionId,
                                      .adType = data.AdType,
                                      .placementName = data.Placement,
                                      .networkName = data.AdNetwork,
                                      .adUnitName = data.AdUnitName,
                                      .adUnitId = data.AdUnitId,
                                      .precision = data.Precision});
}

}  // namespace Orrindale::Analytics
