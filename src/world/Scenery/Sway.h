#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

/// Sways its node in gusts, which travel across the map. Game time.
class Wind : public Component {
public:
    float intensity = 0;  ///< At 1 a full gust leans it by 22.5 degrees.
    float frequency = 0;  ///< Radians a second, in a full gust.

    /// Back to the rest rotation.
    void start();

private:
    void onEnable() override { start(); }
    void onFrame() override;

    std::optional<float> r0;
    float t = 0;
    float phase = 0;  ///< Summed frame by frame, so that a change of gust is as gentle after an hour as at first.
};
BOOST_DESCRIBE_STRUCT(Wind, (Component), (intensity, frequency))

/// Moves its node there and back along a curve. Game time.
class SeaCloudAnimScript : public Component {
public:
    bool useCurve = false;  ///< Otherwise it eases from 0 to 1 and back in one unit of time.
    Curve curve;
    float speed = 0;
    float distance = 0;  ///< Multiplies the curve across, and is added to it upward.
    bool horizontal = true;
    bool vertical = false;  ///< Overrules `horizontal`.

private:
    void onStart() override;
    void onFrame() override;

    Vec2 startPos{0};
};
BOOST_DESCRIBE_STRUCT(SeaCloudAnimScript, (Component), (useCurve, curve, speed, distance, horizontal, vertical))
