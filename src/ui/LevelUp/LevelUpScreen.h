#pragma once

#include "engine/scene/Component.h"

/// The pop-up that celebrates a rise in rank.
class LevelUpScreen : public Component {
public:
    static inline Ref<LevelUpScreen> instance;

    static void show(int /*prevStars*/, int /*prevRank*/, int /*newStars*/, int /*newRank*/) {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(LevelUpScreen, (Component), ())
