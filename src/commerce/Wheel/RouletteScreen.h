#pragma once

#include "core/Missions/MissionRewardAttr.h"
#include "engine/scene/Component.h"

#include <vector>

class Animator;
class Button;
class Image;
class MoneyView;

namespace Brakkenholt {
class Reward;
}

constexpr int rouletteSlots = 16;

/// The slot under the pointer of a roulette that has turned that far anticlockwise.
int rouletteSlotAt(float rotation);

/// The roulette of the regions. A roll costs coins or a video; the wheel speeds up, runs down and pays what lies under
/// the pointer. If the player leaves the game meanwhile, the roll runs to its end at once.
class RouletteScreen : public Component {
public:
    static inline Ref<RouletteScreen> r;

    Ref<Node> screen;
    Ref<Image> roulette;
    std::vector<Ref<Brakkenholt::Reward>> chips;  ///< Anticlockwise from the top.
    Ref<Animator> pointer;
    Ref<Node> buttons;
    Ref<Button> closeButton;
    Ref<MoneyView> moneyView;
    // Speeds are in degrees a frame; `accel` and `friction` are the speed gained and lost in a second.
    float accel = 0;
    float minSpeed = 1;
    float maxSpeed = 2;
    float friction = 1;

    /// `value` is the price of a roll, in coins.
    static void show(SpriteRef sprite, std::vector<MissionRewardAttr> rewards, int value);
    /// Refused during a roll.
    void hide();
    void buy();
    void video();

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { r = this; }
    void onStart() override;
    void onFrame() override;
    void onPause(bool paused) override;
    void onQuit() override { runToTheEnd(); }

    void startRoll();
    void roll(float seconds);
    void runToTheEnd();
    void setFinished(bool isFinished);

    std::vector<MissionRewardAttr> rewards2;
    int value = 0;
    float speed = 0;
    float toSpeed = 0;
    float rotation = 0;
    float r0 = 0;          ///< The wheel's rotation at rest.
    bool rolling = false;  ///< Past its top speed.
    bool finish = true;
    bool active = false;     ///< The map's buttons have yet to be given back.
    double videoT0 = -9999;  ///< When a video last paid for a roll, in unscaled time.
};
BOOST_DESCRIBE_STRUCT(RouletteScreen, (Component),
                      (screen, roulette, chips, pointer, buttons, closeButton, moneyView, accel, minSpeed, maxSpeed,
                       friction, hide, buy, video))

/// A region's roulette stand, with its own prizes and price.
class RouletteButton : public Component {
public:
    SpriteRef sprite;
    std::vector<MissionRewardAttr> rewards;
    int value = 0;

    /// Does nothing during the tutorial, whose shade would cover the roulette.
    void OnClick();

    void onCheck(ContentCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(RouletteButton, (Component), (sprite, rewards, value, OnClick))
