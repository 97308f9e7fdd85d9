#pragma once

#include "services/analytics/AnalyticsLoggers.h"
#include "services/analytics/EventComboTracker.h"
#include "services/core/Singleton.h"

namespace Orrindale::RemoteConfig {
class RemoteConfigManager;
}

namespace Orrindale::Analytics {

/// The one entry for analytics. Each call goes to the cloud, then to attribution, and is then counted for the combos.
class AnalyticsManager : public Core::ASingleton<AnalyticsManager>, public IAnalyticsLogger {
public:
    AnalyticsManager() : AnalyticsManager(*DefaultEventComboSaveFilePath) {}
    explicit AnalyticsManager(std::filesystem::path countsFile);
    ~AnalyticsManager() override { Dispose(); }

    /// Must come before the first use, or the counts are kept in no file.
    static void SetupSaveFilePath(const std::filesystem::path& dataFolder);
    /// Has the combo rules read once the remote values are there.
    static void InitializeWithOtherManagers();

    AggregatedAnalyticsLogger Loggers;

    void LogEvent(const std::string& name, const EventParameters& parameters = {}) override;
    void LogInAppPurchase(const Product& product, const EventParameters& parameters = {},
                          bool isRestore = false) override;
    void LogAdImpression(const AdImpressionData& data) override;

    /// They are first looked at when the next event is counted.
    void SetComboRules(std::vector<EventCombo> rules) { comboTracker.KnownCombos = std::move(rules); }
    /// Gives up the wait for the combo rules.
    void Dispose() { cancelOnDispose.request_stop(); }

private:
    Routine InitializeWithRemoteConfigAsync(const RemoteConfig::RemoteConfigManager& remote);
    void TrackEventCombo(const std::string& name);
    void LogFinishedCombos();

    static inline Lasting<std::filesystem::path> DefaultEventComboSaveFilePath;

    FirebaseAnalyticsLogger cloudLogger;
    SingularAnalyticsLogger attributionLogger;
    EventComboTracker comboTracker;
    std::stop_source cancelOnDispose;
};

}  // namespace Orrindale::Analytics
