#pragma once

#include "engine/scene/Node.h"

#include <optional>

class Image;
class Text;
struct MissionRewardAttr;
struct ShopBundle;

namespace Brakkenholt {
class Reward;
}

/// One reward of a bundle.
class StarterPackItem : public Component {
public:
    Ref<Brakkenholt::Reward> rewardView;

    void build(const MissionRewardAttr& reward);
};
BOOST_DESCRIBE_STRUCT(StarterPackItem, (Component), (rewardView))

/// What a bundle's pop-up and its tile in the shop share: its name, picture, rewards, price and countdown.
class BundleView : public Component {
public:
    std::string id;
    Ref<Text> nameText;
    Ref<Image> image;
    Ref<Text> priceText;
    Ref<Text> remainingText;
    std::vector<Ref<StarterPackItem>> lines;  ///< One for each reward; likewise the next.
    std::vector<Ref<Text>> itemName;

protected:
    void draw(const ShopBundle& bundle);

private:
    void onFrame() override;

    std::optional<int> lastSeconds;
};
BOOST_DESCRIBE_STRUCT(BundleView, (Component), (id, nameText, image, priceText, remainingText, lines, itemName))
