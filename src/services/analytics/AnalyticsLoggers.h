#pragma once

#include "platform/Product.h"
#include "platform/cloud/EventParameters.h"

#include <optional>

namespace Orrindale::Analytics {

/// One ad that was shown. An empty text is one that is not known.
struct AdImpressionData {
    std::string AdPlatform{}, AdNetwork{}, AdType{}, ImpressionId{}, Country{}, AbGroup{}, SegmentName{}, Placement{};
    std::string AdUnitName{}, AdUnitId{}, Precision{};
    std::string Currency = "USD";
    std::optional<double> Revenue{}, LifetimeRevenue{};
    std::optional<int> ConversionValue{};
};

constexpr const char* purchaseEvent = "iap";
constexpr const char* adImpressionEvent = "ad_impression";

class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;

    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void LogInAppPurchase(const Product& product, const EventParameters& parameters, bool isRestore) = 0;
    virtual void LogAdImpression(const AdImpressionData& data) = 0;
};

/// Passes each call to its loggers, in the order of their registration. It does not own them.
class AggregatedAnalyticsLogger : public IAnalyticsLogger {
public:
    /// Registering one again changes nothing.
    void RegisterLogger(IAnalyticsLogger& logger);

    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void LogInAppPurchase(const Product& product, const EventParameters& parameters, bool isRestore) override;
    void LogAdImpression(const AdImpressionData& data) override;

private:
    std::vector<IAnalyticsLogger*> loggers;
};

/// Speaks to the AnalyticsService, and holds calls back until the cloud is ready.
class FirebaseAnalyticsLogger : public IAnalyticsLogger {
public:
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void LogInAppPurchase(const Product& product, const EventParameters& parameters, bool isRestore) override;
    void LogAdImpression(const AdImpressionData& data) override;
};

/// Speaks to the Attribution service, at once.
class SingularAnalyticsLogger : public IAnalyticsLogger {
public:
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void LogInAppPurchase(const Product& product, const EventParameters& parameters, bool isRestore) override;
    void LogAdImpression(const AdImpressionData& data) override;
};

}  // namespace Orrindale::Analytics
