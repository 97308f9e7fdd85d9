#pragma once

#include "engine/scene/Component.h"

class Text;
struct MissionRewardAttr;

namespace Brakkenholt {
class Reward;
}

/// One wave in the battle event's list of rewards.
class BattleEventRewardItem : public Component {
public:
    Ref<Text> waveText;
    Ref<Node> oddBackground;
    Ref<Brakkenholt::Reward> reward;

    /// `wave` counts from 0.
    void build(const MissionRewardAttr& prize, int wave);
};
BOOST_DESCRIBE_STRUCT(BattleEventRewardItem, (Component), (waveText, oddBackground, reward))

/// One rung of the merchant's ladder, which is ticked once it has been paid.
class MerchantStageItem : public Component {
public:
    Ref<Node> checkView;
    Ref<Brakkenholt::Reward> rewardView;

    void build(int stage, const MissionRewardAttr& prize);

private:
    void onFrame() override;

    int index = 0;
};
BOOST_DESCRIBE_STRUCT(MerchantStageItem, (Component), (checkView, rewardView))
