#include "services/analytics/AnalyticsManager.h"

#include "services/remoteconfig/RemoteConfigManager.h"

#include <nlohmann/json.hpp>

namespace Orrindale::Analytics {
namespace {

/// A JSON object of combos, in the order written.
struct ComboRules {
    std::vector<EventCombo> combos;
};

void from_json(const nlohmann::ordered_json& json, ComboRules& rules) {
    for (const auto& [name, thresholds] : json.get_ref<const nlohmann::ordered_json::object_t&>())
        if (!thresholds.is_null())
            rules.combos.push_back({name, thresholds.get<EventCounts>()});
}

}  // namespace

AnalyticsManager::AnalyticsManager() : comboTracker(*DefaultEventComboSaveFilePath) {
    Loggers.RegisterLogger(cloudLogger);
    Loggers.RegisterLogger(attributionLogger);
}

void AnalyticsManager::SetupSaveFilePath(const std::filesystem::path& dataFolder) {
    if (!dataFolder.empty())
        *DefaultEventComboSaveFilePath = dataFolder / "Orrindale.Analytics.eventCount.data";
}

void AnalyticsManager::InitializeWithOtherManagers() {
    auto& remote = RemoteConfig::RemoteConfigManager::Instance();
    remote.RunOnInitialized([&remote, &manager = Instance()] {
        manager.SetComboRules(remote.GetObject("AnalyticsEventComboRules", ComboRules()).combos);
    });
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
    if (data.LifetimeRevenue)
        comboTracker.SetLifetimeRevenue(*data.LifetimeRevenue);
    TrackEventCombo(adImpressionEvent);
}

void AnalyticsManager::TrackEventCombo(const std::string& name) {
    comboTracker.IncrementCount(name);
    // Logging a combo counts it and comes back here, so one combo can finish another and none is logged twice.
    for (const EventCombo& combo : comboTracker.KnownCombos)
        if (comboTracker.isFinished(combo))
            LogEvent(combo.name);
}

}  // namespace Orrindale::Analytics
