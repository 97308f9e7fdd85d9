#pragma once

// Small motions that a node makes by itself.

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <optional>

/// Swells its node and lets it back, when clicked or told to. Real time.
class ButtonAnim : public Component, public ClickHandler {
public:
    float toSize = 1.15f;
    float duration = 0.1f;  ///< Of each way.

    void Play();

private:
    void onPointerClick(const PointerEvent&) override { Play(); }
    void onFrame() override;

    std::optional<Vec2> startScale;
    std::optional<float> age;  ///< None at rest.
};
BOOST_DESCRIBE_STRUCT(ButtonAnim, (Component), (toSize, duration, Play))

/// Rocks its node to and fro, less and less. Real time.
class Shake : public Component {
public:
    /// An `intensity` of 1 begins at 22.5 degrees; `frequency` is in radians a second.
    void shake(float intensity, float frequency, float duration);
    /// Stops at the rest rotation.
    void start();

private:
    void onEnable() override { start(); }
    void onFrame() override;

    std::optional<float> rest;
    float intensity = 0;
    float frequency = 0;
    float duration = 0;
    float age = 0;
};
BOOST_DESCRIBE_STRUCT(Shake, (Component), (start))

/// Bobs and sways its node, out of step with its neighbours. Game time.
class Swing : public Component {
public:
    float intensity = 0;
    float rotateIntensity = 0;  ///< Degrees.
    float speed = 1;            ///< Radians a second, as is `rotateSpeed`.
    float rotateSpeed = 1;
    Ref<Node> center;  ///< What it sways about, if not its own pivot.

    void reset();

private:
    struct Rest {
        Vec2 position;
        float rotation;
        Vec2 centre;  ///< In the node's own space.
    };

    void onFrame() override;

    std::optional<Rest> rest;
};
BOOST_DESCRIBE_STRUCT(Swing, (Component), (intensity, rotateIntensity, speed, rotateSpeed, center, reset))

/// Hovers between its place and twice `size` along `dir`. Game time.
class Floating : public Component {
public:
    Vec2 dir{0, 1};
    float size = 0;
    float speed = 1;  ///< Radians a second.

private:
    void onStart() override;
    void onFrame() override;

    Vec2 home{0};
};
BOOST_DESCRIBE_STRUCT(Floating, (Component), (dir, size, speed))

/// Draws the eye by moving `offset` to either side of its place.
class ImportantAnim : public Component {
public:
    Vec2 offset{0};
    float frequency = 1;    ///< Radians a second.
    bool unscaled = false;  ///< Real time in place of game time.

private:
    void onStart() override;
    void onFrame() override;

    Vec2 home{0};
};
BOOST_DESCRIBE_STRUCT(ImportantAnim, (Component), (offset, frequency, unscaled))

/// Keeps its node turned as it first was, however its parents turn.
class LockRotation : public Component {
private:
    void onStart() override;
    void onLateFrame() override;

    float rotation = 0;
};
BOOST_DESCRIBE_STRUCT(LockRotation, (Component), ())

/// Rises from 0 to 1 and falls back to 0 as `progress` goes from 0 to 1.
constexpr float thereAndBack(float progress) {
    return clamp01(2 * std::min(progress, 1 - progress));
}
