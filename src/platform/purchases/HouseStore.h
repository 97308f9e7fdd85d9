#pragma once

#include "engine/scene/Ref.h"
#include "platform/purchases/PurchaseService.h"

class PurchaseSheet;

/// The game's own store, which charges nothing: a purchase is a yes on the PurchaseSheet. Those that are not complete
/// lie in purchases.txt, apart from the save, so that neither a wipe nor a restore of that loses or repeats one.
class HouseStore : public PurchaseService {
public:
    explicit HouseStore(const std::string& dataDir);

    std::string name() const override { return "HouseStore"; }
    void initialize(const std::vector<Product>& products) override;
    std::optional<std::string> priceOf(const std::string& productId) const override;
    void purchase(const std::string& productId) override;
    void complete(const Purchase& purchase) override;

private:
    void settle(const std::string& productId, bool isConfirmed);
    void refuse(const std::string& productId, PurchaseFailureReason reason);
    /// Logs a failure.
    bool writePending() const;

    std::string file;
    std::vector<Product> products;
    std::vector<Purchase> pending;
    int lastTransaction = 0;
    Ref<PurchaseSheet> sheet;
};
