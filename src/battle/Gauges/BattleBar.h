#pragma once

#include "battle/Gauges/FixedSteps.h"
#include "support/Color.h"

class BarView;
class Image;
class Text;

/// A side's attack bar, on the node whose length it sets: a value that wanders inside the side's range until the
/// player attacks. It is filled from 0, so that the two bars can be compared by eye.
class BattleBar : public Component {
public:
    bool isPlayerBar = false;
    float minSpeed = 0;  ///< In fiftieths of `maxValue` a second.
    float maxSpeed = 0;
    float minSpeedDelay = 0;  ///< Between changes of mind.
    float maxSpeedDelay = 0;
    float speedSmooth = 1;
    float resizeSmooth = 1;
    float minBarSize = 0;  ///< Its length while `maxValue` is `minBarValue` or less.
    float maxBarSize = 0;
    float minBarValue = 0;
    float maxBarValue = 0;
    float offsetIndicator = 0;
    float freezeColorSpeed = 3;
    Color raisedColor{0, 1, 0};  ///< Of `maxText`.
    Color loweredColor{1, 0, 0};
    bool assist = false;  ///< Colours it by `balance`, from `assistLow` at 0 to `assistHigh` at 1.
    float balance = 0;
    Color assistLow{1, 0, 0};
    Color assistHigh{0, 1, 0};
    Ref<BarView> bar;
    Ref<Image> barImage;
    Ref<Node> cap;  ///< Rides on top of the fill.
    Ref<Text> barValueText;
    Ref<Text> maxText;
    Ref<Node> minIndicator;
    Ref<Node> boostEffect;

    float value = 0;
    float minValue = 0;
    float maxValue = 0;

    /// Halted in the middle of its range.
    void start(float min, float max, float enemyMax, float speedFactor);
    /// Moves on, up or down by the sign of `startSpeedFactor`. A `startValue` of exactly 1 stands for the top.
    void play(float startValue, float startSpeedFactor);
    /// Halts, and shows the value.
    void hit();
    void update(float min, float max, float speedFactor);
    /// Marks the range as raised, lowered or neither, by the sign of `change`.
    void showBoost(int change);
    /// Shifts the whole range up or down.
    void boost(float n);
    void unboost(float n);

    /// Within its range, from 0 to 1.
    float getNormalized() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }
    bool isMoving() const { return !stoped && !freezed; }
    bool isStopped() const { return stoped; }
    bool isFreeze() const { return freezed; }

protected:
    /// The size of a new target speed.
    virtual float drawSpeed() const;
    /// The target speed after it has met an end of its range.
    virtual float reversed(float target) const;

    void wander(float seconds);
    void showValue();
    void setLength(float length);
    Color baseColor() const;

    float speed = 0;
    float toSpeed = 0;
    FixedSteps steps;

private:
    void onCreate() override;
    void onFrame() override;

    void takeFixedStep();
    void tint();
    float shareOfMax(float amount) const { return maxValue > 0 ? clamp01(amount / maxValue) : 0; }
    float clamped(float amount) const { return std::max(minValue, std::min(amount, maxValue)); }
    float length() const;

    float factor = 1;
    float speedTime = 0;  ///< Until the next `toSpeed` is drawn.
    float turbulence = 0;
    float toTurbulence = 0;
    bool stoped = true;
    bool freezed = false;
    float freezeTime = 0;  ///< Since `freezed` changed.
    Color startColor;
};
BOOST_DESCRIBE_STRUCT(BattleBar, (Component),
                      (isPlayerBar, minSpeed, maxSpeed, minSpeedDelay, maxSpeedDelay, speedSmooth, resizeSmooth,
                       minBarSize, maxBarSize, minBarValue, maxBarValue, offsetIndicator, freezeColorSpeed, raisedColor,
                       loweredColor, assist, assistLow, assistHigh, bar, barImage, cap, barValueText, maxText,
                       minIndicator, boostEffect))

/// Keeps two bars to one scale, on which the greater range fills the room, and marks the moment to strike.
class BarPair : public Component {
public:
    Ref<BattleBar> player;
    Ref<BattleBar> monster;
    std::vector<Ref<Node>> leadMarks;  ///< Shown while the player's bar is the higher and an attack is due.

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(BarPair, (Component), (player, monster, leadMarks))
