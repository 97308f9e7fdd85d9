#pragma once

#include "commerce/Store/ShopBundle.h"
#include "core/Persistence/SaveLoad.h"
#include "platform/purchases/PurchaseService.h"

/// The game's way to the store that sells for real money, and the keeper of the bundles' clocks.
///
/// A purchase is reported complete only when all of it is on the disk. Until it can be granted in full (the player is
/// at home and has room for it) it waits, and the store reports it again at the next start.
class ShopController : public SaveLoad, private PurchaseService::Listener {
public:
    static inline Ref<ShopController> instance;

    std::vector<ShopBundle> bundles;  ///< The first one's clock starts with the game.

    /// Tells the player if it cannot begin. Does nothing during a visit.
    static void BuyProductID(const std::string& productId);
    /// As the store writes it, or a text that says that there is none.
    static std::string getPrice(const std::string& productId);
    /// Null for an unknown id.
    static ShopBundle* getBundle(std::string_view id);
    static bool IsInitialized() { return instance && instance->isReady; }
    /// False where the store cannot.
    static bool RestorePurchases();

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onDestroy() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    void onInitialized() override;
    void onInitializeFailed(InitializationFailureReason reason) override;
    void onPurchase(const Purchase& purchase) override { start(deliver(purchase)); }
    void onPurchaseFailed(const std::string& storeId, PurchaseFailureReason reason) override;

    std::vector<Product> products() const;
    Product productNamed(const std::string& productId) const;
    Routine deliver(Purchase purchase);

    bool isReady = false;
    int tries = 0;  ///< Failed attempts to reach the store.
};
BOOST_DESCRIBE_STRUCT(ShopController, (SaveLoad), (bundles))

/// Once in a save, on opening the shop, points out where gems are sold.
class ShopMenuManager : public Component {
private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(ShopMenuManager, (Component), ())
