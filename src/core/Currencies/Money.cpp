/*
 * Sets the terms for coins and keeps a second, displayed amount that chases the real one frame by
 * frame. The base class draws the displayed amount, while checks, saves and the leaderboard use
 * the real one. The rest turns amounts into text and handles a tap on the counter.
 */
#include "core/Currencies/Money.h"

#include "core/App/Globals.h"
#include "core/Services/Analytics.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/GameServices/SocialController.h"
#include "support/NumberText.h"
#include "ui/LevelUp/NoticeList.h"
#include "ui/Missions/MissionScreen.h"
#include "ui/Navigation/MenuManager.h"

namespace {

constexpr int cheatAmount = 100'000;

/// One frame's move of the counter: a fifth of the gap's power of ten, so that it slows down as it arrives.
int rollToward(int shown, int amount) {
    // A gap of 2,500 closes by 200 a frame, then by 20 once it is below 1,000, and by 1 at the
    // end. At a gap of 0 the clamp holds the counter still.
    const int gap = std::abs(amount - shown);
    const int step = gap >= 10'000 ? 2000 : gap >= 1000 ? 200 : gap >= 100 ? 20 : gap >= 10 ? 2 : 1;
    return shown + std::clamp(amount - shown, -step, step);
}

}  // namespace

Money::Money()
    : Currency({.key = "money",
                .startAmount = 2000,
                .defaultMax = 99'999'999,
                .mask = 0x2f6b91c7,
                .outOfRange = "Inconsistent data, coins count out of range!",
                .logEarned = Analytics::logEarnCoins,
                .logSpent = Analytics::logSpentCoins,
                .reachedKey = "money_reached",
                .milestoneEvent = "Money_Reached",
                .milestones = {10'000, 100'000, 1'000'000, 10'000'000}}) {}

void Money::add(int total, const Node* from, bool showInNotice) {
    // No notice appears for coins that were refused for lack of room.
    if (m->earn(total, from) && showInNotice)
        NoticeList::notice(Globals::instance->coinSpr, total);
}

int Money::normalize(float v) {
    constexpr int step = 250;
    // An exact multiple stays as it is: 250 gives 250, but 251 gives 500.
    return truncateToInt(std::ceil(v / step) * double{step});
}

std::string Money::getFormated(int value) {
    return formatGrouped(value);
}

std::string Money::getFormatedPlus(int num, bool large) {
    if (large || num < 1000)
        return std::to_string(num);
    if (num >= 1'000'000)
        return formatTrimmed(num / 1e6, 2) + "M";
    // Below 10,000 three decimals show every single coin, so 1,234 becomes "1.234K".
    return formatTrimmed(num / 1e3, num >= 10'000 ? 2 : 3) + "K";
}

void Money::press() {
    // Comes before the cheat, so in this mode a tap does nothing at all.
    if (MultiplayerSocial::isView())
        return;
    if (Globals::allowsCheats())
        return add(cheatAmount);
    if (MissionScreen::instance && MissionScreen::instance->active)
        MissionScreen::hide();
    if (MenuManager::instance)
        MenuManager::instance->goDirect("2,7,0");
}

void Money::onFrame() {
    // Draws the counter before it rolls on, so a step shows in the next frame.
    Currency::onFrame();
    SocialController::PostScore(SocialController::coinsLeaderboard, money());
    showMoney = rollToward(showMoney, money());
}

void Money::onLoad(SecurePrefs& prefs) {
    Currency::onLoad(prefs);
    // Starts the counter at the loaded amount, or it would roll up from 0.
    showMoney = money();
}
