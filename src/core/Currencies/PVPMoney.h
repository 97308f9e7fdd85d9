#pragma once

#include "core/Currencies/Currency.h"

/// PvP coins.
class PVPMoney : public SavedCurrency<PVPMoney> {
public:
    PVPMoney();

    /// A tap on the counter, which explains them.
    static void press();
};
BOOST_DESCRIBE_STRUCT(PVPMoney, (SavedCurrency<PVPMoney>), (press))
