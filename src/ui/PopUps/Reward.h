#pragma once

#include "engine/scene/Node.h"

class Image;
class Text;
struct MissionRewardAttr;

namespace Brakkenholt {

/// The chip that shows one reward: a picture and an amount. Content may leave out any of its pieces.
class Reward : public Component {
public:
    Ref<Text> valueText;
    Ref<Node> moneyImage;
    Ref<Node> coinImage;  ///< Gems.
    Ref<Node> pvpCoinImage;
    Ref<Node> starImage;
    Ref<Node> skillPointImage;
    Ref<Image> itemImage;
    Ref<Node> quantityView;
    Ref<Text> quantityText;

    void build(const MissionRewardAttr& r);
};
BOOST_DESCRIBE_STRUCT(Reward, (Component),
                      (valueText, moneyImage, coinImage, pvpCoinImage, starImage, skillPointImage, itemImage,
                       quantityView, quantityText))

}  // namespace Brakkenholt
