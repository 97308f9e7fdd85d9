#pragma once

#include "engine/scene/Component.h"
#include "support/Color.h"

/// The colours of the three kinds of amount, and the one knob over all items' coin prices.
class Values : public Component {
public:
    static inline Ref<Values> instance;

    Color moneyColor;
    Color specialMoneyColor;  ///< Of gems.
    Color starsColor;
    float itemValueFactor = 1;

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(Values, (Component), (moneyColor, specialMoneyColor, starsColor, itemValueFactor))
