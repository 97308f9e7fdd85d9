/*
 * Shows one castle at a time and sells it. show remembers the name and buy looks the castle up by
 * it again, so show has to come first.
 */
#include "ui/Shop/CastleViewManager.h"

#include "core/Currencies/PremiumMoney.h"
#include "core/Possessions/CastleAttrs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Item/CastleItem.h"
#include "ui/Item/LockedView.h"
#include "ui/Item/MoneyView.h"

#include <fmt/core.h>

void CastleViewManager::show(const std::string& castleName) {
    name = castleName;
    // The name has to be one that the catalogue knows.
    const CastleValues& castle = *CastleAttrs::instance->get(name);
    screen->show();
    image->sprite = castle.sprite;
    nameText->text = castle.displayName();
    floorsText->text = fmt::format("{}: {}", TextLang::get("floors"), castle.floors);
    capacityText->text = fmt::format("{}: {}", TextLang::get("fish_boat_limit"), castle.capacity);
    moneyView->Build(castle.moneyType, castle.getValue(), castle.getOff());
    // The same number is asked in gems, whatever the castle's own currency.
    coinsView->Build(MoneyType::Gems, castle.getValue(), castle.getOff());
    starsView->Build(castle.stars);
    buyView->setActive(!castle.available && !MultiplayerSocial::isView());
    // Compares the discounted price with the most gems a purse can hold: if that were 1000, a
    // price of 1200 would hide the button.
    buyCoinsView->setActive(discountedPrice(castle.getValue(), castle.getOff()) <= PremiumMoney::p->max);
    availView->setActive(castle.available);
}

void CastleViewManager::buy(bool withGems) {
    CastleValues& castle = *CastleAttrs::instance->get(name);
    const MoneyType currency = withGems ? MoneyType::Gems : MoneyType::Coins;
    // The rank is checked first and the charge comes last, so a player of too low a rank pays
    // nothing, and a failed payment grants nothing.
    if (!requireRank(castle.minRank) || !MoneyView::buy(currency, castle.getValue(), castle.getOff(), name))
        return;
    grantCastle(castle, withGems ? "Buy_Gems_Castle" : "Buy_Castle", name);
    hide();
}
