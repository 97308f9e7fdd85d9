/*
 * Passes each event to the registered loggers, then counts it, then logs the combos which that
 * count has finished. A combo goes back in through LogEvent, so it is sent and counted like any
 * other event and can itself be a threshold for another. The rules come from the remote values;
 * events logged before the rules are set are counted all the same.
 */
#include "services/analytics/AnalyticsManager.h"

#include "services/core/Tasks.h"
#include "services/remoteconfig/RemoteConfigManager.h"

#include <nlohmann/json.hpp>

namespace Orrindale::Analytics {
namespace {

/// A JSON object of combos, in the order written.
struct ComboRules {
    std::vector<EventCombo> combos;
};

void from_json(const nlohmann::ordered_json& json, ComboRules& rules) {
    // Throws when the JSON is no object. A null drops a combo: {"a": null, "b": {"iap": 2}} gives
    // b alone. Empty thresholds are met by the very next event.
    for (const auto& [name, thresholds] : json.get_ref<const nlohmann::ordered_json::object_t&>())
        if (!thresholds.is_null())
            rules.combos.push_back({name, thresholds.get<EventCounts>()});
}

}  // namespace

AnalyticsManager::AnalyticsManager(std::filesystem::path countsFile) : comboTracker(std::move(countsFile)) {
    Loggers.RegisterLogger(cloudLogger);
    Loggers.RegisterLogger(attributionLogger);
}

void AnalyticsManager::SetupSaveFilePath(const std::filesystem::path& dataFolder) {
    if (!dataFolder.empty())
        *DefaultEventComboSaveFilePath = dataFolder / "Orrindale.Analytics.eventCount.data";
}

void AnalyticsManager::InitializeWithOtherManagers() {
    Core::Forget(Instance().InitializeWithRemoteConfigAsync(RemoteConfig::RemoteConfigManager::Instance()));
}

Routine AnalyticsManager::InitializeWithRemoteConfigAsync(const RemoteConfig::RemoteConfigManager& remote) {
    co_await remote.WaitUntilInitialized(cancelOnDispose.get_token());
    SetComboRules(remote.GetObject("AnalyticsEventComboRules", ComboRules()).combos);
}

void AnalyticsManager::LogEvent(const std::string& name, const EventParameters& parameters) {
    Loggers.LogEvent(name, parameters);
    TrackEventCombo(name);
}

void AnalyticsManager::LogInAppPurchase(const Product& product, const EventParameters& parameters, bool isRestore) {
    Loggers.LogInAppPurchase(product, parameters, isRestore);
    TrackEventCombo(purchaseEvent);
}

void AnalyticsManager::LogAdImpression(const AdImpressionData& data) {
    Loggers.LogAdImpression(data);
    // Stored before the event is counted, because only counting looks for finished combos. A
    // threshold on LifetimeRevenue then sees the value of this very impression. An unknown value
    // leaves the last one in place.
    if (data.LifetimeRevenue)
        comboTracker.SetPropertyValue(EventComboTracker::TrackedProperty::LifetimeRevenue, *data.LifetimeRevenue);
    TrackEventCombo(adImpressionEvent);
}

void AnalyticsManager::TrackEventCombo(const std::string& name) {
    comboTracker.IncrementCount(name);
    LogFinishedCombos();
}

// With a needing two "iap" and b needing one a, the second "iap" logs a. The nested call logs b,
// and the outer loop then passes over b, whose count is already 1.
void AnalyticsManager::LogFinishedCombos() {
    // Logging a combo counts it and comes back here, so one combo can finish another and none is logged twice.
    for (const EventCombo& combo : comboTracker.GetFinishedCombos())
        LogEvent(combo.name);
}

}  // namespace Orrindale::Analytics
