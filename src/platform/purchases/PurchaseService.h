#pragma once

#include "platform/Product.h"
#include "support/Current.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <vector>

BOOST_DEFINE_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable)
BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, ExistingPurchasePending, ProductUnavailable, UserCancelled, Unknown)

/// A product that has been paid for.
struct Purchase {
    int transaction = 0;
    std::string productId;
};

/// Whoever takes the player's money. A purchase is the service's debt until the game calls `complete`: it is reported
/// again after every `initialize`.
class PurchaseService : public Current<PurchaseService> {
public:
    /// Called on the main thread.
    class Listener {
    public:
        virtual void onInitialized() = 0;
        virtual void onInitializeFailed(InitializationFailureReason reason) = 0;
        virtual void onPurchase(const Purchase& purchase) = 0;
        virtual void onPurchaseFailed(const std::string& storeId, PurchaseFailureReason reason) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~PurchaseService() = default;

    void setListener(Listener* newListener) { listener = newListener; }

    virtual std::string name() const = 0;
    virtual void initialize(const std::vector<Product>& products) = 0;
    /// As the player would write it. None for a product that is not on sale.
    virtual std::optional<std::string> priceOf(const std::string& productId) const = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void complete(const Purchase& purchase) = 0;
    /// Has earlier purchases reported again. False from a store that does not do that.
    virtual bool restore() { return false; }

protected:
    Listener* listener = nullptr;
};
