/*
 * Handles deals in real money, gems, coins and ads. The rows check whether a deal is allowed
 * before they turn to the store, the ads or the purses. A pack is only ordered here and not
 * credited, while a trade or the end of the ads takes effect at once.
 */
#include "ui/Shop/TreasuryItems.h"

#include "commerce/Ads/AdsManager.h"
#include "commerce/Store/ShopController.h"
#include "core/App/Globals.h"
#include "core/Currencies/Money.h"
#include "core/Currencies/PremiumMoney.h"
#include "core/Missions/MissionRewardAttr.h"
#include "core/Services/Analytics.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/preferences/Preferences.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/PopUps/RewardScreen.h"
#include "ui/Sound/Sounds.h"

#include <fmt/core.h>

std::string MoneyItem::productId() const {
    // A part of zero is left out: 100 gems and no coins give "100_gems". The same text fetches the
    // price and places the order, so changing gems or coins selects another store product.
    return (gems > 0 ? fmt::format("{}_gems", gems) : "") + (coins > 0 ? fmt::format("{}_money", coins) : "");
}

void MoneyItem::buy() {
    // Room is checked before the store is asked, since afterwards the player could have paid for a
    // pack that doesn't fit.
    if (MultiplayerSocial::isView() || !PremiumMoney::canAdd(gems) || !Money::canAdd(coins))
        return Sounds::PlayBuySellFailed();
    ShopController::BuyProductID(productId());
}

void MoneyItem::onEnable() {
    image->sprite = sprite;
    nameText->text = name.get();
    valueText->text = ShopController::getPrice(productId());
}

void NoAdsItem::buy() {
    if (Globals::get().hasNoAds)
        return MsgManager::show(TextLang::get("already_buy_no_ads"));
    if (!pay("NoAds"))
        return;
    // The flag serves the running game, and the preference records it beyond that.
    Globals::get().hasNoAds = true;
    Preferences::current().setInt("no-ads", 1);
    node().hide();
    MsgManager::show(TextLang::get("no_ads_acquired"));
}

void NoAdsItem::onEnable() {
    GemRow::onEnable();
    if (Globals::get().hasNoAds)
        node().hide();
}

void FreeItem::press() {
    if (MultiplayerSocial::isView())
        return Sounds::PlayBuySellFailed();
    // The lambda captures nothing, as gems is a static constant, so it doesn't depend on this row
    // still existing when the video ends.
    AdsManager::Show(AdType::Rewarded, [](bool watched) {
        if (!watched)
            return;
        const MissionRewardAttr reward{.value = gems, .coin = true};
        reward.process();
        RewardScreen::show(reward);
    });
}

void TradeItem::trade() {
    // Both purses are checked before either changes, so no coins are given for gems that the
    // player lacks, and no gems are taken for coins that don't fit.
    if (MultiplayerSocial::isView() || !PremiumMoney::canRemove(value) || !Money::canAdd(coins))
        return Sounds::PlayBuySellFailed();
    Analytics::LogEvent("Trade");
    Money::add(coins);
    PremiumMoney::remove(value, "Trade");
    Sounds::PlayBuySellSucess();
}

void TradeItem::onEnable() {
    coinsText->text = Money::getFormated(value);
    moneyText->text = Money::getFormated(coins);
}

void RestorePurchases::Press() {
    if (!ShopController::RestorePurchases())
        MsgManager::show(TextLang::get("restore_purchase_failed"));
}

void RestorePurchases::onEnable() {
    button->hide();
}
