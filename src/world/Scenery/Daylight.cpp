/*
 * Reads the in-game time anew each frame and sets the outcome outright, so a jump of the clock
 * shows at the next frame. Sun writes to what the whole scene shares, the current Lighting and the
 * main camera, while the others change single nodes.
 */
#include "world/Scenery/Daylight.h"

#include "core/Progress/TimeSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"

void Sun::onFrame() {
    const Color light = mode == ByTheClock ? colors.at(TimeSystem::getTimeFactor()) : Color{};
    Lighting::current().lightColor = light;
    if (Camera* camera = Camera::main())
        camera->background = (light * waterColor).withAlpha(1);
}

void CrazyLight::onStart() {
    lamp = &node().require<SpriteRenderer>();
    // Kept because onFrame overwrites this alpha and must scale from the original value.
    startLightAlpha = light->color.a;
}

void CrazyLight::onFrame() {
    const auto wave = static_cast<float>(intensity * std::sin(stage().time.now * speed));
    // The negative half of the wave is cut off, so the lamp rests between pulses. With intensity 2
    // the lamp peaks at 2, but the halo stops at its starting alpha.
    const float glow = TimeSystem::isNight() ? std::max(wave, 0.f) : 0;
    lamp->material.shadeless = glow;
    light->color.a = startLightAlpha * clamp01(glow);
}

void PlayAtNight::onFrame() {
    node().require<Animator>().play(TimeSystem::isNight() ? nightState : dayState);
}

void ShowAtNight::onFrame() {
    const bool visible = TimeSystem::isNight() != invert;
    if (o)
        o->setActive(visible);
    else
        node().require<SpriteRenderer>().setEnabled(visible);
}
