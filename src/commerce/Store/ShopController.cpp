/*
 * Sells currency packs and bundles through the purchase service and turns reported purchases into
 * rewards. BuyProductID only begins a purchase; its outcome comes back through the listener,
 * either as a failure message or into the deliver coroutine, which waits, grants, flushes the save
 * and completes the purchase, in that order. An id is looked up among the bundles first and then
 * in the fixed table of packs. Buying, pricing and restoring all depend on isReady, which is set
 * once the service reports that it is initialized.
 */
#include "commerce/Store/ShopController.h"

#include "core/Currencies/Currency.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Progress/Stars.h"
#include "core/Services/Analytics.h"
#include "engine/content/Reader.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/preferences/Preferences.h"
#include "support/Enums.h"
#include "support/Log.h"
#include "support/Strings.h"
#include "ui/Loading/LoadingManager.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgGoManager.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/PopUps/RewardScreen.h"

#include <algorithm>

namespace {

using Rewards = std::vector<MissionRewardAttr>;

constexpr int mostTries = 3;
constexpr float secondsBetweenFlushes = 5;

// The game and its lookups use `id`; the other two ids are only passed to the service in
// products(). An amount of 0 means that the pack does not hold that currency.
struct CurrencyPack {
    const char* id;
    const char* appleId;
    const char* googleId;
    int coins;
    int gems;

    const char* analyticsName() const { return coins == 0 ? "Gems" : gems == 0 ? "Coins" : "SultamPack"; }
};

constexpr CurrencyPack currencyPacks[] = {
    {"25_gems", "25_gems", "25_gems", 0, 25},
    {"100_gems", "100_gems", "100_gems", 0, 100},
    {"500_gems", "500_gems", "500_gems", 0, 500},
    {"999_gems", "999_gems", "999_gems", 0, 999},
    {"1000_gems", "1000_gems", "1000_gems", 0, 1000},
    {"20000_money", "20000_coins", "20000_money", 20'000, 0},
    {"300000_money", "300000_coins", "300000_money", 300'000, 0},
    {"1500_gems1000000_money", "sultam_pack_brk", "sultam_pack", 1'000'000, 1500},
};

const CurrencyPack* packNamed(std::string_view productId) {
    const auto* found = std::ranges::find(currencyPacks, productId, &CurrencyPack::id);
    return found == std::end(currencyPacks) ? nullptr : found;
}

/// Empty for a product that the game does not know.
Rewards rewardsOf(const std::string& productId) {
    if (const ShopBundle* bundle = ShopController::getBundle(productId))
        return bundle->items;
    // A pack with both amounts gives two rewards: "1500_gems1000000_money" becomes 1,000,000
    // coins, then 1,500 gems. An unknown id leaves the list empty, which deliver() takes as an
    // unrecognized product.
    const CurrencyPack* pack = packNamed(productId);
    Rewards rewards;
    if (pack && pack->coins > 0)
        rewards.push_back({.value = pack->coins});
    if (pack && pack->gems > 0)
        rewards.push_back({.value = pack->gems, .coin = true});
    return rewards;
}

MoneyType currencyOf(const MissionRewardAttr& reward) {
    return reward.coin ? MoneyType::Gems : reward.pvpCoin ? MoneyType::PvPCoins : MoneyType::Coins;
}

// Amounts in one currency are added up as the list is walked, so rewards of 100 and 50 gems are
// tested as 100 and then as 150. A reward that is neither an amount nor an item, such as a weapon,
// needs no room, and an empty list fits at once.
bool hasRoomFor(const Rewards& rewards) {
    std::map<MoneyType, int> totals;
    return std::ranges::all_of(rewards, [&](const MissionRewardAttr& reward) {
        if (reward.value != 0)
            return Currency::of(currencyOf(reward)).hasRoomFor(totals[currencyOf(reward)] += reward.value);
        return reward.namedKind() != RewardName::Item || ItemsAttrs::get(reward.itemName)->canAdd(reward.itens);
    });
}

/// Whether a grant would reach the player's own save. Weapons also need their rows, which are built while loading.
bool canGrant() {
    const SecurePrefs& prefs = *SecurePrefs::instance;
    return !MultiplayerSocial::isView() && prefs.isNormalMode() && !prefs.isRestored() &&
           !LoadingManager::instance->view->isActive();
}

/// Why a purchase failed, in the player's words.
std::string reasonKey(PurchaseFailureReason reason) {
    // The key follows from the enumerator's name, so a new reason needs a text of its own; onCheck
    // requires one for each value.
    return "purchase_reason_" + lowerCased(enumName(reason));
}

void fail(const std::string& message, const std::string& report) {
    MsgManager::show(message, {}, true);
    Analytics::LogException(report);
}

void grant(const std::string& productId, const Rewards& rewards) {
    ShopBundle* bundle = ShopController::getBundle(productId);
    // Ends the offer on purchase: its date is now set and past, so neither the pop-up nor the tile
    // shows it again.
    if (bundle)
        bundle->forceExpire();
    Log::info("ProcessPurchase: PASS. {}: '{}'", bundle ? "Bundle" : "Product", productId);
    for (const MissionRewardAttr& reward : rewards) {
        reward.process();
        RewardScreen::show(reward);
    }
    // The pack is found here, because the rewards were not empty and did not come from a bundle.
    if (!bundle)
        Analytics::LogEvent("IAp_buy_package", packNamed(productId)->analyticsName(), 1);
}

}  // namespace

void ShopController::BuyProductID(const std::string& productId) {
    if (MultiplayerSocial::isView())
        return;
    if (!IsInitialized())
        return fail(TextLang::get("purchase_failed_system"),
                    "BuyProductID FAIL. System Not initialized, product " + productId);
    try {
        // No price means that the store does not offer the product, so the purchase is not even
        // tried.
        if (!PurchaseService::current().priceOf(productId))
            return fail(TextLang::get("purchase_failed_not_available"),
                        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                        "purchase " +
                            productId);
        PurchaseService::current().purchase(productId);
    } catch (const std::exception& error) {
        Log::error("{}", error.what());
        fail(TextLang::get("purchase_failed_exception"), "BuyProductID: FAIL. Exception during purchase " + productId);
    }
}

std::string ShopController::getPrice(const std::string& productId) {
    const auto price = IsInitialized() ? PurchaseService::current().priceOf(productId) : std::nullopt;
    return price ? *price : TextLang::get("not_initialized");
}

ShopBundle* ShopController::getBundle(std::string_view id) {
    if (!instance)
        return nullptr;
    const auto found = std::ranges::find(instance->bundles, id, &ShopBundle::id);
    // Points into the vector itself, so callers can change the bundle, but must not keep the
    // pointer if `bundles` is ever resized.
    return found == instance->bundles.end() ? nullptr : &*found;
}

bool ShopController::RestorePurchases() {
    if (!IsInitialized()) {
        Analytics::LogException("RestorePurchases FAIL. Not initialized.");
        return false;
    }
    PurchaseService& service = PurchaseService::current();
    if (service.restore())
        return true;
    Analytics::LogException("RestorePurchases FAIL. Not supported on this platform. Current = " + service.name());
    return false;
}

void ShopController::onCheck(ContentCheck& check) const {
    check.require(!bundles.empty(), "there is no bundle to start with the game");
    for (const ShopBundle& bundle : bundles) {
        const Rewards& items = bundle.items;
        // The size is tested first, which keeps the indexes in range. StarterPackScreen relies on
        // the weapon being first, since it cuts the prefix off that reward's name to find the
        // weapon.
        check.require(items.size() == 3 && items[0].namedKind() == RewardName::Weapon && items[2].coin,
                      bundle.id + " must hold a weapon, one more reward and gems, as its offer shows them");
        for (const MissionRewardAttr& reward : items)
            reward.check(check, node());
    }
    for (const PurchaseFailureReason reason : enumValues<PurchaseFailureReason>())
        TextLang::require(check, reasonKey(reason));
}

void ShopController::onStart() {
    SaveLoad::onStart();
    Log::info("Starting Shop");
    // The listener has to be in place before initialize(), or the result could arrive with nobody
    // to take it.
    PurchaseService::current().setListener(this);
    PurchaseService::current().initialize(products());
    // Leaves the date alone if this bundle's clock was started before. onCheck makes sure that
    // there is a first bundle.
    bundles.at(0).start();
}

void ShopController::onDestroy() {
    SaveLoad::onDestroy();
    // Keeps the service from calling a listener that no longer exists.
    PurchaseService::current().setListener(nullptr);
}

void ShopController::onSave(SecurePrefs& prefs) {
    for (const ShopBundle& bundle : bundles) {
        // The keys are built from the bundle's id, so renaming a bundle loses its dates and lets
        // its clock run anew.
        prefs.set("PackExpireDate_" + bundle.id, bundle.expireDate);
        prefs.set("PackShowDate_" + bundle.id, bundle.showDate);
    }
}

void ShopController::onLoad(SecurePrefs& prefs) {
    for (ShopBundle& bundle : bundles) {
        bundle.expireDate = prefs.getDate("PackExpireDate_" + bundle.id);
        bundle.showDate = prefs.getDate("PackShowDate_" + bundle.id);
    }
}

void ShopController::onInitialized() {
    Log::info("OnInitialized: PASS");
    isReady = true;
}

void ShopController::onInitializeFailed(InitializationFailureReason reason) {
    Analytics::LogException("OnInitializeFailed InitializationFailureReason:" + enumName(reason));
    // The first and second failures each start another attempt; the third brings `tries` to 3 and
    // ends them, leaving isReady false.
    if (++tries < mostTries)
        PurchaseService::current().initialize(products());
}

void ShopController::onPurchaseFailed(const std::string& storeId, PurchaseFailureReason reason) {
    fail(TextLang::get("purchase_failed") + ": " + TextLang::get(reasonKey(reason)),
         fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", storeId, enumName(reason)));
}

std::vector<Product> ShopController::products() const {
    std::vector<Product> all;
    for (const CurrencyPack& pack : currencyPacks)
        all.push_back({pack.id, {pack.appleId, pack.googleId, ""}});
    // A bundle "axe" is listed with the store ids "brakken_axe", "axe" and "axe_v1".
    for (const ShopBundle& bundle : bundles)
        all.push_back({bundle.id, {"brakken_" + bundle.id, bundle.id, bundle.id + "_v1"}});
    return all;
}

Product ShopController::productNamed(const std::string& productId) const {
    const std::vector<Product> all = products();
    const auto found = std::ranges::find(all, productId, &Product::id);
    return found == all.end() ? Product{productId} : *found;
}

// The purchase is taken by value because the coroutine outlives the call to onPurchase, whose
// argument is only a reference.
Routine ShopController::deliver(Purchase purchase) {
    const Rewards rewards = rewardsOf(purchase.productId);
    co_await until(canGrant);
    // Asked once, outside the loop, so that the player is told of the wait a single time and not
    // in every frame.
    if (!hasRoomFor(rewards))
        MsgManager::show(TextLang::get("purchase_waits"));
    // Both conditions are tested again each frame, since a visit may begin while the purchase
    // waits for room. The grant follows the last test without another wait, so nothing can change
    // in between.
    while (!canGrant() || !hasRoomFor(rewards))
        co_await nextFrame();

    Analytics::LogInAppPurchase(productNamed(purchase.productId));
    if (rewards.empty())
        fail(TextLang::get("purchase_failed_try_again"),
             fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{}'", purchase.productId));
    else
        grant(purchase.productId, rewards);

    // Completing comes last: a purchase completed before its rewards were written could be lost if
    // the game closed. A failed flush is tried again every 5 seconds.
    while (!Preferences::current().flush())
        co_await realSeconds(secondsBetweenFlushes);
    PurchaseService::current().complete(purchase);
}

void ShopMenuManager::onEnable() {
    constexpr const char* key = "ShopMenuHint";
    constexpr int shopMenu = 2, treasuryTab = 7;
    SecurePrefs& prefs = *SecurePrefs::instance;
    // Only a draw above 7 goes on, so the hint may take several openings of the shop to appear.
    if (MultiplayerSocial::isView() || stage().random.below(10) <= 7 || Stars::instance->rank <= 1 ||
        prefs.getInt(key) != 0)
        return;
    // Marked before the hint is shown, so that later openings stop at the test above.
    prefs.set(key, 1);
    MsgGoManager::show(TextLang::get("shop_buy_hint"), shopMenu, treasuryTab, 1);
}
