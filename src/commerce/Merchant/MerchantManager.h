#pragma once

#include "engine/scene/Component.h"

/// The travelling merchant, whose ladder of rewards is paid for by watching videos.
class MerchantManager : public Component {
public:
    static inline Ref<MerchantManager> instance;
    static constexpr int coolingDown = -1;

    int stage = 0;  ///< The next to be paid, or `coolingDown` after the last.

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MerchantManager, (Component), ())
