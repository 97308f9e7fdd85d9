/*
 * Moves the clock by frame time and wraps it at midnight, while physics steps ease the night level
 * that each frame hands to the lighting. From 23.9, a step of 0.2 gives 0.1 and one more day.
 */
#include "core/Progress/TimeSystem.h"

#include "engine/render/Material.h"
#include "engine/scene/Stage.h"

#include <fmt/core.h>

std::string TimeSystem::getFormatedTime(int seconds) {
    return fmt::format("{}:{}", seconds / 60, seconds % 60);
}

void TimeSystem::onPhysicsStep() {
    constexpr float fadePerStep = 0.1f;
    night = blend(night, isNight() ? 1.f : 0.f, fadePerStep);
}

void TimeSystem::onFrame() {
    const float later = time + speed * stage().time.delta;
    if (later > hoursPerDay)
        ++day;
    time = std::clamp(later - hoursPerDay * std::floor(later / hoursPerDay), 0.f, hoursPerDay);
    Lighting::current().night = night;
}
