#pragma once

#include "ui/Item/BaseItem.h"

/// A weapon's row in the shop.
class WeaponItem : public BaseItem {
public:
    /// Grants the weapon without payment.
    void forceBuy();
};
BOOST_DESCRIBE_STRUCT(WeaponItem, (BaseItem), ())
