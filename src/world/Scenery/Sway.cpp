/*
 * Moves nodes by game time, turning them in gusts of noise or sliding them along a curve. Both add
 * their offset to a remembered rest pose, so offsets do not pile up from frame to frame.
 */
#include "world/Scenery/Sway.h"

#include "engine/scene/Stage.h"

#include <glm/gtc/noise.hpp>

void Wind::start() {
    // Taken only once, so that enabling it again in mid-sway does not make a leaning pose the
    // rest.
    if (!r0)
        r0 = node().rotation();
    node().setRotation(*r0);
}

void Wind::onFrame() {
    constexpr float gustSeconds = 10, gustWidth = 10, calmest = 0.33f, fullLean = 22.5f;
    const float seconds = stage().time.delta;
    const Vec2 place = node().worldPosition();
    t += seconds;
    const float noise = glm::perlin(Vec2(t / gustSeconds, (place.x + place.y) / gustWidth));
    // Brings noise from -1..1 to 0..1 with a floor: 0 gives 0.5, and -0.8 gives 0.1, which is
    // raised to 0.33.
    const float gust = std::clamp((noise + 1) / 2, calmest, 1.f);
    phase += frequency * gust * seconds;
    node().setRotation(*r0 + intensity * gust * std::sin(phase) * fullLean);
}

void SeaCloudAnimScript::onStart() {
    if (!useCurve)
        curve.keys = {{0, 0}, {0.5f, 1, Ease::inOut}, {1, 0, Ease::inOut}};
    startPos = node().position();
}

void SeaCloudAnimScript::onFrame() {
    const double length = curve.endTime();
    // Folds endless time into a way there and back. With length 1, a time of 1.25 has remainder
    // -0.75, so the curve is read at 0.75 on the way back. A length of 0 would give no number.
    const double thereAndBack = length > 0 ? std::abs(std::remainder(stage().time.now * speed, 2 * length)) : 0;
    const float c = curve.at(static_cast<float>(thereAndBack));
    if (vertical)
        node().setPosition(startPos + Vec2(0, c + distance));
    else if (horizontal)
        node().setPosition(startPos + Vec2(c * distance, 0));
}
