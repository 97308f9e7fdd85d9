#pragma once

#include "engine/scene/Component.h"

class BaitValues;

/// The baits and potions that are in use.
class BaitManager : public Component {
public:
    static inline Ref<BaitManager> instance;

    /// Null when none of that group is.
    static const BaitValues* inUse(int /*group*/) { return nullptr; }

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(BaitManager, (Component), ())
