/*
 * Shows prices, charges them and guards purchases. Build and `buy` both go through
 * discountedPrice, so the price shown is the price charged. Catalogue purchases pass every check
 * before payment, and only then is the item added.
 */
#include "ui/Item/MoneyView.h"

#include "core/Currencies/Money.h"
#include "core/Items/ItemValues.h"
#include "core/Services/Analytics.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "support/Enums.h"
#include "ui/Inventory/InventoryScreen.h"
#include "ui/Item/LockedView.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/Sound/Sounds.h"

#include <fmt/core.h>

namespace {

const char* shortfallKey(MoneyType type) {
    switch (type) {
    case MoneyType::Coins: return "no_money";
    case MoneyType::Gems: return "no_coins";
    default: return "no_pvp_coins";
    }
}

}  // namespace

int discountedPrice(int value, float off) {
    // At half price 5 gives 2.5 and costs 2, while 7 gives 3.5 and costs 4. A result of 0 is
    // raised to 1.
    return std::max(roundHalfEven((1 - off) * static_cast<float>(value)), 1);
}

void MoneyView::Build(MoneyType type, int value, float off) {
    const int price = discountedPrice(value, off);
    setActiveIfSet(normalImage, type == MoneyType::Coins);
    setActiveIfSet(specialImage, type == MoneyType::Gems);
    setActiveIfSet(pvpImage, type == MoneyType::PvPCoins);
    // A discount lost in rounding gets no badge: 1 at half price still costs 1.
    setActiveIfSet(offView, price != value && off > 0);
    if (offText)
        offText->text = fmt::format("{}% Off", roundHalfEven(off * 100));
    text->text = Money::getFormated(price);
}

bool MoneyView::buy(MoneyType type, int value, float off, const std::string& name) {
    if (MultiplayerSocial::isView())
        return false;
    const int price = discountedPrice(value, off);
    Currency& purse = Currency::of(type);
    // The purse is checked first, so a refusal spends nothing.
    if (!purse.covers(price)) {
        MsgManager::show(TextLang::get(shortfallKey(type)));
        return false;
    }
    Sounds::PlayBuySellSucess();
    purse.spend(price, name);
    return true;
}

int MoneyView::getValueOrder(MoneyType type, int value, float off) {
    constexpr int band = 999'999;
    constexpr int gemBand = 999'999'999;
    // Discounted entries ignore the currency and sort by the value before the discount. At a value
    // of 500 the keys are -999499 when discounted, 500 for coins, 1000499 for PvP coins and
    // 1000000499 for gems. The groups stay apart while values are below the band.
    if (off > 0)
        return value - band;
    return saturatingAdd(value, type == MoneyType::Gems ? gemBand : type == MoneyType::PvPCoins ? band : 0);
}

void StarsView::Build(int totalStars) {
    numberText->text = fmt::format("{} xp", totalStars);
}

bool requireRoomFor(const ItemValues& item) {
    if (item.canAdd(1))
        return true;
    if (item.rankLimit.empty())
        Sounds::PlayBuySellFailed();
    else
        MsgManager::show(TextLang::get("item_limit_reached"));
    return false;
}

bool buyCatalogueItem(ItemValues& item) {
    // Rank is asked before room, so a player who fails both hears only about the rank.
    if (!requireRank(item.getMinRank()) || !requireRoomFor(item))
        return false;
    if (!MoneyView::buy(item.moneyType, item.getValue(), item.getOff(), item.name))
        return false;
    item.add(1, true);
    Analytics::LogEvent(item.moneyType == MoneyType::Gems ? "Buy_Gems_Item" : "Buy_Coins_Item", enumName(item.type),
                        item.priceKey(), item.getValue());
    InventoryScreen::AddItemToInventory(item);
    return true;
}
