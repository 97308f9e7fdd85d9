/*
 * Turns the game's events into named records with parameters and hands them to the analytics
 * manager. The event methods build their parameters and pass through one gate, which tests the
 * account anew for each event; what it refuses is lost, not queued. Purchases and ad impressions
 * reach the manager without that gate.
 */
#include "core/Services/Analytics.h"

#include "core/Currencies/Money.h"
#include "core/Currencies/PremiumMoney.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/AdImpression.h"
#include "platform/Settings.h"
#include "platform/cloud/CrashReports.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/Log.h"

using Orrindale::Analytics::AnalyticsManager;

namespace {

void send(const std::string& event, const EventParameters& parameters) {
    if (Analytics::valid())
        AnalyticsManager::Instance().LogEvent(event, parameters);
}

}  // namespace

// Both limits are inclusive: 2500 gems reached still pass, 2501 do not. Raise them here whenever
// the game lets players earn more, or honest accounts fall silent.
bool Analytics::valid() {
    constexpr int mostEarnableGems = 2500, mostEarnableCoins = 10'000'000;
    return PremiumMoney::getReached() <= mostEarnableGems && Money::getReached() <= mostEarnableCoins &&
           !MultiplayerSocial::isView();
}

void Analytics::LogEvent(const std::string& eventName) {
    send(eventName, {});
}

void Analytics::LogEvent(const std::string& eventName, const std::string& itemName, int quantity) {
    send(eventName, {{"item_name", itemName}, {"quantity", quantity}});
}

// Category comes before name. Both are strings, so swapped arguments still compile and only the
// reports show it.
void Analytics::LogEvent(const std::string& eventName, const std::string& itemCategory, const std::string& itemName,
                         int quantity) {
    send(eventName, {{"item_name", itemName}, {"item_category", itemCategory}, {"quantity", quantity}});
}

// The currency text becomes part of the record: `logEarnCoins(50)` sends the name "Coins" with the
// value 50, so changing that text splits the reports.
void Analytics::logEarn(const char* currency, int amount) {
    send("earn_virtual_currency", {{"virtual_currency_name", currency}, {"value", amount}});
}

void Analytics::logSpent(const char* currency, const std::string& itemName, int amount) {
    send("spend_virtual_currency", {{"virtual_currency_name", currency}, {"value", amount}, {"item_name", itemName}});
}

void Analytics::LogLevel(int level) {
    send("level_up", {{"level", level}});
}

void Analytics::LogAchievement(const std::string& name) {
    send("unlock_achievement", {{"achievement_id", name}});
}

void Analytics::LogViewItemList(const std::string& name) {
    send("view_item_list", {{"item_category", name}});
}

void Analytics::LogScreen(const std::string& screenName) {
    send("screen_view", {{"screen_name", screenName}});
}

void Analytics::LogException(const std::string& message) {
    // Stands outside the gate in `send`, so the crash log does not depend on `valid`.
    CrashReports::current().log(message);
    // The message travels as `item_name`, with a quantity of 1.
    LogEvent("Exception", message, 1);
}

// The text of `what()` goes to the error log alone. The crash log and the event carry just
// `message`, so it must make sense without the exception.
void Analytics::LogException(const std::exception& exception, const std::string& message) {
    Log::error("{}", exception.what());
    LogException(message);
}

void Analytics::LogInAppPurchase(const Product& product, const EventParameters& parameters, bool isRestore) {
    AnalyticsManager::Instance().LogInAppPurchase(product, parameters, isRestore);
}

void Analytics::LogAdImpression(const AdImpression& impression) {
    // Designated initialisers must keep the order in which the target struct declares its fields.
    // The platform comes from the settings, the rest from the impression, partly under other
    // names: `adUnit` fills `AdType`, while `instanceName` fills `AdUnitName`.
    AnalyticsManager::Instance().LogAdImpression({.AdPlatform = Settings::current().text("adPlatform"),
                                                  .AdNetwork = impression.adNetwork,
                                                  .AdType = impression.adUnit,
                                                  .ImpressionId = impression.auctionId,
                                                  .Country = impression.country,
                                                  .AbGroup = impression.ab,
                                                  .SegmentName = impression.segmentName,
                                                  .Placement = impression.placement,
                                                  .AdUnitName = impression.instanceName,
                                                  .AdUnitId = impression.instanceId,
                                                  .Precision = impression.precision,
                                                  .Revenue = impression.revenue,
                                                  .LifetimeRevenue = impression.lifetimeRevenue,
                                                  .ConversionValue = impression.conversionValue});
}
