/*
 * Each motion remembers how its node rests and computes every frame from that, not from the last
 * frame's result, so errors don't pile up. ButtonAnim, Shake and Swing fill an optional the first
 * time they need it, and keep it. Floating, ImportantAnim and LockRotation record theirs in
 * onStart().
 */
#include "ui/Animations/Motions.h"

#include "engine/scene/Stage.h"

namespace {

constexpr float fullShakeDegrees = 22.5f;

float wave(double angle) {
    return static_cast<float>(std::sin(angle));
}

}  // namespace

void ButtonAnim::Play() {
    // Taken once: a click during a swell would otherwise make the swollen scale the new rest.
    if (!startScale)
        startScale = node().scale();
    node().setScale(*startScale);
    age = 0;
}

void ButtonAnim::onFrame() {
    if (!age)
        return;
    *age += stage().time.unscaledDelta;
    // At a duration of 0.1, an age of 0.1 gives 0.5, the full swell. A duration of 0 ends at once
    // and avoids the division.
    const float progress = duration > 0 ? *age / (2 * duration) : 1;
    node().setScale(blend(*startScale, Vec2(toSize), thereAndBack(progress)));
    if (progress >= 1)
        age.reset();
}

void Shake::shake(float newIntensity, float newFrequency, float newDuration) {
    // Must come before the new values, as start() also sets `age` to the end.
    start();
    intensity = newIntensity;
    frequency = newFrequency;
    duration = newDuration;
    age = 0;
}

void Shake::start() {
    if (!rest)
        rest = node().worldRotation();
    node().setWorldRotation(*rest);
    // Makes the test in onFrame() fail, so nothing shakes.
    age = duration;
}

void Shake::onFrame() {
    age += stage().time.unscaledDelta;
    if (age < duration)
        node().setWorldRotation(*rest + (1 - age / duration) * intensity * wave(age * frequency) * fullShakeDegrees);
}

void Swing::reset() {
    if (!rest)
        return;
    node().setPosition(rest->position);
    node().setRotation(rest->rotation);
}

void Swing::onFrame() {
    Node& self = node();
    if (!rest) {
        rest = {self.position(), self.rotation(), center ? self.worldToLocal(center->worldPosition()) : Vec2(0)};
        return;
    }
    // The phase comes from the place at rest, or the motion would feed on itself.
    reset();
    const float phase = self.worldPosition().x * self.worldPosition().y;
    const double now = stage().time.now;
    self.setPosition(rest->position + Vec2(0, wave(now * speed + phase) * intensity));

    // Turning moves the hinge, so its place is noted after the bob and the node is then shifted
    // back by the difference.
    const Vec2 hinge = self.toWorld().point(rest->centre);
    self.setRotation(rest->rotation + wave(now * rotateSpeed + phase) * rotateIntensity);
    self.setWorldPosition(self.worldPosition() + hinge - self.toWorld().point(rest->centre));
}

void Floating::onStart() {
    home = node().position();
}

void Floating::onFrame() {
    node().setPosition(home + dir * (wave(stage().time.now * speed) + 1) * size);
}

void ImportantAnim::onStart() {
    home = node().position();
}

void ImportantAnim::onFrame() {
    const FrameTime& time = stage().time;
    node().setPosition(home + offset * wave((unscaled ? time.unscaledNow : time.now) * frequency));
}

void LockRotation::onStart() {
    rotation = node().worldRotation();
}

void LockRotation::onLateFrame() {
    node().setWorldRotation(rotation);
}
