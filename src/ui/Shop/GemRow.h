#pragma once

#include "engine/scene/Component.h"

#include <string>

class MoneyView;

/// Base of the rows that sell one thing for a fixed number of gems.
class GemRow : public Component {
public:
    int value = 0;
    Ref<MoneyView> moneyView;

protected:
    void onEnable() override;
    /// Charges the price for `label`, or tells the player why not.
    bool pay(const std::string& label) const;
};
BOOST_DESCRIBE_STRUCT(GemRow, (Component), (value, moneyView))
