#pragma once

#include "engine/assets/Sprite.h"
#include "engine/widgets/Graphic.h"

class Random;

/// Copies of a sprite that fly from its node's rectangle whenever it is shown, on real time. Each one's place follows
/// from its age, so nothing is stepped, and the game's own chance is left alone. A pair is a range to draw from.
class Particles : public Graphic {
public:
    SpriteRef sprite;
    int count = 12;
    float life = 0.6f;  ///< Seconds.
    bool loop = false;  ///< A steady stream in place of one burst.
    Vec2 scale{0.6f, 1};
    Vec2 distance{80, 200};  ///< How far one flies, slowing as it goes.
    Vec2 angle{0, 360};      ///< Degrees, anticlockwise from the right.
    float fall = 0;          ///< How far it has dropped by the end.
    float spin = 0;          ///< The most degrees that one turns, either way.
    bool aims = false;       ///< The top of the sprite points the way that it flies.
    std::vector<Color> tints;

private:
    void onEnable() override;
    void paint(const Brush& brush) const override;
    /// `age` runs from 0 to 1.
    void paintOne(const Brush& brush, Random random, float age) const;

    double startTime = 0;
    std::uint64_t seed = 0;
};
BOOST_DESCRIBE_STRUCT(Particles, (Graphic),
                      (sprite, count, life, loop, scale, distance, angle, fall, spin, aims, tints))
