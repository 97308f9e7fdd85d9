#pragma once

#include "engine/scene/Component.h"
#include "support/Color.h"

class Image;
class MonsterValues;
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
    Ref<Image> portrait;
    Color unknownColor;  ///< Darkens a monster that the player has yet to catch.

    /// `wave` counts from 0.
    void build(const MissionRewardAttr& prize, int wave);
    void showMonster(const MonsterValues& monster);
};
BOOST_DESCRIBE_STRUCT(BattleEventRewardItem, (Component), (waveText, oddBackground, reward, portrait, unknownColor))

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
