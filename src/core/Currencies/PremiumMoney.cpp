/*
 * Sets the terms for gems, whose record and milestones are kept as for coins, and handles a tap on
 * their counter. The last milestone equals the default maximum, so with that maximum it is logged
 * only at a full balance.
 */
#include "core/Currencies/PremiumMoney.h"

#include "core/App/Globals.h"
#include "core/Services/Analytics.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Monsters/MonsterScreen.h"
#include "ui/Navigation/MenuManager.h"

PremiumMoney::PremiumMoney()
    : SavedCurrency({.key = "p_money",
                     .startAmount = 2,
                     .defaultMax = 999,
                     .mask = 0x51d3a4e9,
                     .outOfRange = "Inconsistent data, coins count out of range!",
                     .logEarned = Analytics::logEarnGems,
                     .logSpent = Analytics::logSpentGems,
                     .reachedKey = "gems_reached",
                     .milestoneEvent = "Gems_Reached",
                     .milestones = {99, 250, 500, 999}}) {}

void PremiumMoney::press() {
    constexpr int cheatAmount = 999;
    if (MultiplayerSocial::isView())
        return;
    if (Globals::allowsCheats())
        return add(cheatAmount);
    // The monster screen is closed before the menu moves to its target, and either may be absent
    // from the scene.
    if (MonsterScreen::instance)
        MonsterScreen::instance->ForceHide();
    if (MenuManager::instance)
        MenuManager::instance->goDirect("2,7,1");
}
