#pragma once

#include "engine/scene/Component.h"
#include "online/Account/PlayerInfo.h"
#include "support/Color.h"

#include <memory>

class Image;
class PvPRankView;
class Text;

/// One row of the players list. It follows that player's record for as long as it exists.
class DataCloudItem : public Component {
public:
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> winRateText;
    Ref<PvPRankView> rankView;
    Ref<Image> onlineKnob;
    Color onlineColor;
    Color offlineColor;
    Ref<Node> oddBackground;
    Ref<Node> battleButton;  ///< Hidden on the player's own row, and during a visit.

    /// `index` counts from 0.
    void build(const PlayerInfo& player, int index);
    void view() const;
    void battle() const;

private:
    void onFrame() override;
    void draw() const;

    PlayerInfo info;
    int i = 0;
    std::shared_ptr<void> subscription;
};
BOOST_DESCRIBE_STRUCT(DataCloudItem, (Component),
                      (nameText, levelText, winRateText, rankView, onlineKnob, onlineColor, offlineColor, oddBackground,
                       battleButton, view, battle))
