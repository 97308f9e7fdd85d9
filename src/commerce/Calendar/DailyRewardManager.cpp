/*
 * Runs the calendar of daily rewards, from the table of prizes to the payment. onLoad restores the
 * prizes from the save and works out which day it is; show() reads the table if there are no
 * prizes yet and then rebuilds a tile for each day. A tap on a tile leads to take() and on to
 * claim(), which stores the states of all tiles before it pays. Days count from 1 while tiles,
 * prizes and claim keys count from 0, so `currentDay - 1` is the index of today's tile.
 */
#include "commerce/Calendar/DailyRewardManager.h"

#include "commerce/Calendar/DailyRewardItem.h"
#include "core/Services/RemoteConfig.h"
#include "engine/scene/Node.h"
#include "online/Account/MultiplayerSocial.h"
#include "support/Log.h"
#include "support/Strings.h"
#include "ui/Options/Sharing.h"
#include "ui/PopUps/RewardScreen.h"
#include "ui/PopUps/ScreenPriority.h"

namespace {

constexpr int mostDays = 999;

MissionRewardAttr rewardOf(std::string_view name, int amount) {
    const std::string kind = lowerCased(name);
    // Plain coins set neither flag: "coins=50" is a value of 50 with `coin` and `pvpCoin` both
    // false, whereas "gems=50" sets `coin`.
    if (kind == "gems" || kind == "coins" || kind == "pvpcoins")
        return {.value = amount, .coin = kind == "gems", .pvpCoin = kind == "pvpcoins"};
    if (kind == "xp")
        return {.stars = amount};
    if (kind == "skillpoints")
        return {.skillPoints = amount};
    // Any other word is taken as the name of an item, in its original case.
    return {.itemName = std::string(name), .itens = amount};
}

std::string dayKey(std::size_t index, std::string_view field) {
    return fmt::format("ndaily_reward{}_{}", index, field);
}

std::string claimKey(int index) {
    return fmt::format("DailyRewardClaimed_{}", index);
}

int toStored(ClaimState state) {
    switch (state) {
    case ClaimState::LOCKED: return 0;
    case ClaimState::CLAIMED: return 1;
    case ClaimState::LOST: return 2;
    // READY is not meant to be stored, as it follows from the date. Should -1 be read back,
    // fromStored makes it LOCKED.
    default: return -1;
    }
}

ClaimState fromStored(int stored) {
    for (const ClaimState state : {ClaimState::CLAIMED, ClaimState::LOST})
        if (stored == toStored(state))
            return state;
    return ClaimState::LOCKED;
}

}  // namespace

std::vector<DailyReward> parseDailyRewards(std::string_view table) {
    std::vector<DailyReward> days;
    for (const std::string_view entry : split(table, ',')) {
        const auto sides = split(entry, '=');
        const auto amount = sides.size() == 2 ? parseNumber<int>(trimmed(sides[1])) : std::nullopt;
        // A malformed entry is left out without leaving a gap, so later prizes move up:
        // "gems=5,oops,xp=20" gives two days, and the xp falls on day 2.
        if (amount && days.size() < mostDays)
            days.push_back({rewardOf(trimmed(sides[0]), *amount)});
    }
    return days;
}

ClaimState claimStateOn(int currentDay, int index, ClaimState stored) {
    constexpr int lastDayToBeLost = 30;
    const int day = index + 1;
    // This comes before the test for today, or a reward taken today could be taken again.
    if (stored == ClaimState::CLAIMED)
        return stored;
    if (day == currentDay)
        return ClaimState::READY;
    // On day 5 an unclaimed index 2, which is day 3, is lost. Days after the 30th are not: on day
    // 40, day 34 keeps its stored state.
    return day < currentDay && day <= lastDayToBeLost ? ClaimState::LOST : stored;
}

void DailyRewardManager::show() {
    constexpr float secondsToLayOut = 0.2f;
    // On a visit the calendar is another player's, and so would be its reward.
    if (MultiplayerSocial::isView())
        return;
    screen->show();
    // Prizes restored from the save are kept, so a changed remote table does not alter a calendar
    // that has already begun.
    if (days.empty()) {
        days = parseDailyRewards(RemoteConfig::getString("daily_reward", rewards));
        Brakkenholt::Notifications::Notify(2, title, description);
    }
    buildTiles();
    // The position is reset only after the new tiles have had time to be laid out.
    after(secondsToLayOut, [this] { zeroPos(); });
}

void DailyRewardManager::hide() {
    screen->hide();
    ScreenPriority::instance->unlockScreen(*this);
}

void DailyRewardManager::take() {
    // The screen closes and is unlocked first, whether or not there is something to claim.
    hide();
    date = DateTime::now();
    // On day 0, or past the last tile, there is no tile to look up.
    if (currentDay < 1 || currentDay > view->childCount() || MultiplayerSocial::isView())
        return;
    try {
        claim(currentDay - 1);
    } catch (const std::exception& error) {
        Log::error("The reward of day {} cannot be granted: {}", currentDay, error.what());
    }
}

void DailyRewardManager::zeroPos() {
    view->setPosition({view->position().x, 0});
}

void DailyRewardManager::onCheck(ContentCheck& check) const {
    // It checks the table set on the component, not the one that the remote values may put in its
    // place.
    for (const DailyReward& day : parseDailyRewards(rewards))
        day.reward.check(check, node());
}

void DailyRewardManager::onCreate() {
    // The first manager stays in charge, and a later one removes its own node.
    if (instance)
        return node().destroy();
    instance = this;
}

void DailyRewardManager::onSave(SecurePrefs& prefs) {
    prefs.set("nRewardDay", currentDay);
    prefs.set("nRewardDayDate", date);
    // The count tells onLoad how many days to read. The keys and fields below must match those
    // read there.
    prefs.set("ndaily_rewards", static_cast<int>(days.size()));
    for (std::size_t i = 0; i < days.size(); ++i) {
        const MissionRewardAttr& reward = days[i].reward;
        prefs.set(dayKey(i, "value"), reward.value);
        prefs.set(dayKey(i, "item_name"), reward.itemName);
        prefs.set(dayKey(i, "itens"), reward.itens);
        prefs.set(dayKey(i, "coins"), reward.coin);
        prefs.set(dayKey(i, "pvpcoins"), reward.pvpCoin);
        prefs.set(dayKey(i, "stars"), reward.stars);
        prefs.set(dayKey(i, "skillpoints"), reward.skillPoints);
    }
    // The time of the latest save, against which onLoad measures how long the player was away.
    prefs.set("lastDate", DateTime::now());
}

void DailyRewardManager::onLoad(SecurePrefs& prefs) {
    const DateTime now = DateTime::now();
    date = prefs.getDate("nRewardDayDate", now);
    days.resize(prefs.getInt("ndaily_rewards", 0, 0, mostDays));
    for (std::size_t i = 0; i < days.size(); ++i)
        days[i].reward = {.value = prefs.getInt(dayKey(i, "value")),
                          .coin = prefs.getFlag(dayKey(i, "coins")),
                          .pvpCoin = prefs.getFlag(dayKey(i, "pvpcoins")),
                          .itemName = prefs.getString(dayKey(i, "item_name")),
                          .itens = prefs.getInt(dayKey(i, "itens")),
                          .stars = prefs.getInt(dayKey(i, "stars")),
                          .skillPoints = prefs.getInt(dayKey(i, "skillpoints"))};

    // A save without this date starts the count now. Today is then day 0 with nothing ready, and
    // tomorrow is day 1, which makes index 0 ready.
    if (!prefs.hasKey("lastDayPlayed")) {
        prefs.set("lastDayPlayed", now.date());
        prefs.set("currentDay", 0);
    }
    const int daysPassed = now.dayNumber() - prefs.getDate("lastDayPlayed", now).dayNumber();
    // A clock set far ahead cannot make the sum overflow.
    currentDay = saturatingAdd(daysPassed, prefs.getInt("currentDay"));
    // The warning needs a full day since the last save, not just a new date.
    if (currentDay > 0 && (now - prefs.getDate("lastDate", now)).totalDays() >= 1 && prefs.isNormalMode())
        availableWarning->show();
}

void DailyRewardManager::buildTiles() {
    // The old tiles must be gone at once, because tile() finds a tile by its index among the
    // children.
    for (Node* old : view->childList())
        old->destroyNow();
    for (int i = 0; i < std::ssize(days); ++i) {
        baseItem->node().clone(*view, true).name = fmt::format("Day{}", i + 1);
        tile(i).setClaimState(claimStateOn(currentDay, i, fromStored(SecurePrefs::instance->getInt(claimKey(i)))));
        tile(i).build(i, days[i].reward);
    }
}

DailyRewardItem& DailyRewardManager::tile(int index) const {
    return view->child(index).require<DailyRewardItem>();
}

void DailyRewardManager::claim(int index) {
    // A second tap finds the tile CLAIMED and pays nothing.
    if (tile(index).currentClaimState != ClaimState::READY)
        return;
    // The claim is stored first, so that it reaches the disk together with the reward.
    tile(index).setClaimState(ClaimState::CLAIMED);
    // All tiles are stored, not just this one, so days that were found lost are also saved as
    // lost.
    for (int i = 0; i < view->childCount(); ++i)
        SecurePrefs::instance->set(claimKey(i), toStored(tile(i).currentClaimState));
    availableWarning->hide();
    const MissionRewardAttr& reward = days.at(index).reward;
    reward.process();
    RewardScreen::show(reward);
}
