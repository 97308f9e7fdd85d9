#pragma once

#include "ui/Item/BaseItem.h"

/// A castle's row in the shop.
class CastleItem : public BaseItem {
public:
    /// Grants the castle without payment.
    void forceBuy();
};
BOOST_DESCRIBE_STRUCT(CastleItem, (BaseItem), ())
