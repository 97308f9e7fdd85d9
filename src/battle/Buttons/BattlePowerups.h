#pragma once

#include "engine/scene/Component.h"

class BarView;
class Button;
class Image;
class ItemValues;
class PowerupValues;
class Text;

/// The button of one power-up, with how many are left and how long the one in use lasts.
class PowerupUseItem : public Component {
public:
    Ref<Image> image;
    Ref<Button> view;
    Ref<Text> countText;
    Ref<Node> useView;  ///< Shown while it runs.
    Ref<Text> timeText;
    Ref<BarView> timeBar;

    void build(PowerupValues& values);
    void use();

private:
    void onFrame() override;

    Ref<PowerupValues> powerup;
    Ref<ItemValues> item;
    bool used = false;  ///< It can be used once a battle, and has been.
};
BOOST_DESCRIBE_STRUCT(PowerupUseItem, (Component), (image, view, countText, useView, timeText, timeBar, use))

/// Fills its node with a button for each power-up that is equipped.
class BattlePowerups : public Component {
public:
    Ref<PowerupUseItem> baseItem;

    void build();
};
BOOST_DESCRIBE_STRUCT(BattlePowerups, (Component), (baseItem))
