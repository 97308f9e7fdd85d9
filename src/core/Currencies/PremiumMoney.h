#pragma once

#include "core/Currencies/Currency.h"

/// Gems.
class PremiumMoney : public SavedCurrency<PremiumMoney> {
public:
    PremiumMoney();

    /// A tap on the counter, which leads to the shop.
    static void press();
};
BOOST_DESCRIBE_STRUCT(PremiumMoney, (SavedCurrency<PremiumMoney>), (press))
