#pragma once

// What follows the in-game clock to the eye.

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// Colours the light on the world, and the water behind it, by the hour.
class Sun : public Component {
public:
    enum Mode { ByTheClock, White };

    static inline Ref<Sun> s;

    Gradient colors;  ///< From midnight at 0 to midnight at 1.
    Color waterColor;
    int mode = ByTheClock;

    static void setMode(int i) { s->mode = i; }

private:
    void onCreate() override { s = this; }
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(Sun, (Component), (colors, waterColor, mode))

/// A lamp: at night the sprite on its node glows, and its halo shows, in pulses.
class CrazyLight : public Component {
public:
    float speed = 1;  ///< Radians a second.
    float intensity = 1;
    Ref<SpriteRenderer> light;

private:
    void onStart() override;
    void onFrame() override;

    Ref<SpriteRenderer> lamp;
    float startLightAlpha = 0;
};
BOOST_DESCRIBE_STRUCT(CrazyLight, (Component), (speed, intensity, light))

/// Keeps the Animator on its node in one state by day and in another by night.
class PlayAtNight : public Component {
public:
    std::string dayState;
    std::string nightState;

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(PlayAtNight, (Component), (dayState, nightState))

/// Shows something only at night.
class ShowAtNight : public Component {
public:
    Ref<Node> o;          ///< If not given, the sprite on its own node.
    bool invert = false;  ///< Only by day.

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(ShowAtNight, (Component), (o, invert))
