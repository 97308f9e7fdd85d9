#pragma once

#include "engine/scene/Component.h"

struct MissionRewardAttr;

/// The pop-up that shows a reward. Granting it is the caller's business.
class RewardScreen : public Component {
public:
    static inline Ref<RewardScreen> instance;

    static void show(const MissionRewardAttr& /*reward*/, std::function<void()> /*action*/ = {}) {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(RewardScreen, (Component), ())
