#pragma once

#include "platform/cloud/EventParameters.h"

#include <exception>

struct AdImpression;
struct Product;

/// The game's way to analytics. Events are dropped unless `valid`; purchases and ad impressions always go out.
class Analytics {
public:
    /// False for an account that has held more than can be earned, and while another player's castle is shown.
    static bool valid();

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& itemName, int quantity);
    static void LogEvent(const std::string& eventName, const std::string& itemCategory, const std::string& itemName,
                         int quantity);

    static void logEarnCoins(int coins) { logEarn("Coins", coins); }
    static void logEarnGems(int coins) { logEarn("Gems", coins); }
    static void logEarnPVPCoins(int coins) { logEarn("PVP-Coins", coins); }
    static void logSpentCoins(const std::string& itemName, int coins) { logSpent("Coins", itemName, coins); }
    static void logSpentGems(const std::string& itemName, int coins) { logSpent("Gems", itemName, coins); }
    static void logSpentPVPCoins(const std::string& itemName, int coins) { logSpent("PVP-Coins", itemName, coins); }

    static void LogLevel(int level);
    static void LogAchievement(const std::string& name);
    static void LogViewItemList(const std::string& name);
    static void LogScreen(const std::string& screenName);
    static void LogTutorialBegin() { LogEvent("tutorial_begin"); }
    static void LogTutorialComplete() { LogEvent("tutorial_complete"); }

    /// The message goes to the crash reports' log even when the event is dropped.
    static void LogException(const std::string& message);
    static void LogException(const std::exception& exception, const std::string& message);

    static void LogInAppPurchase(const Product& product, const EventParameters& parameters = {},
                                 bool isRestore = false);
    static void LogAdImpression(const AdImpression& impression);

private:
    static void logEarn(const char* currency, int amount);
    static void logSpent(const char* currency, const std::string& itemName, int amount);
};
