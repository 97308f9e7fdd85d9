/*
 * Stands in for a purchase service: it answers initialisation at once and records purchases and
 * completions, while report() delivers a payment as a separate step, so a test can leave a
 * purchase unpaid or report one that was not asked for.
 */
#pragma once

#include "platform/purchases/PurchaseService.h"

#include <functional>

/// A store without a sheet: the test says what was paid for.
class FakeStore : public PurchaseService {
public:
    int failuresLeft = 0;  ///< So many attempts to initialise it fail.
    std::vector<std::string> asked;
    std::vector<std::string> completed;
    std::function<void()> onComplete;

    std::string name() const override { return "FakeStore"; }
    void initialize(const std::vector<Product>&) override {
        if (failuresLeft == 0)
            return listener->onInitialized();
        --failuresLeft;
        listener->onInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    }
    std::optional<std::string> priceOf(const std::string&) const override { return "$1"; }
    void purchase(const std::string& productId) override { asked.push_back(productId); }
    void complete(const Purchase& purchase) override {
        completed.push_back(purchase.productId);
        // The hook runs after the purchase is recorded, so it can already find it in completed.
        if (onComplete)
            onComplete();
    }

    void report(const std::string& productId) { listener->onPurchase({1, productId}); }
};
