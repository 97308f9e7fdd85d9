/*
 * Sets the terms for PvP coins, which have no key for a record and so log no milestones, and
 * handles a tap on their counter.
 */
#include "core/Currencies/PVPMoney.h"

#include "core/App/Globals.h"
#include "core/Services/Analytics.h"
#include "ui/PopUps/MsgManager.h"

PVPMoney::PVPMoney()
    : SavedCurrency({.key = "pvp_money",
                     .startAmount = 0,
                     .defaultMax = 9999,
                     .mask = 0x1c87f25b,
                     .outOfRange = "Inconsistent data, pvp-coins count out of range!",
                     .logEarned = Analytics::logEarnPVPCoins,
                     .logSpent = Analytics::logSpentPVPCoins}) {}

void PVPMoney::press() {
    constexpr int cheatAmount = 999;
    // A gain past the maximum is refused whole: from 0, ten taps reach 9,990 and the next adds
    // nothing.
    if (Globals::allowsCheats())
        add(cheatAmount);
    else
        MsgManager::show(TextLang::get("pvp_coins_hint"));
}
