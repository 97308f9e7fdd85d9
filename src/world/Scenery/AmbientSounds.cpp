/*
 * Each frame, compares the in-game hour with a component's own hours and starts or fades the sound
 * on its node. The two that start sounds call playIfSilent last, so a sound that is still playing
 * puts off the next start without moving the schedule on.
 */
#include "world/Scenery/AmbientSounds.h"

#include "core/Progress/TimeSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Stage.h"
#include "ui/Sound/SoundFade.h"

namespace {

/// False if it is still playing.
bool playIfSilent(Node& node) {
    auto& sound = node.require<AudioSource>();
    if (sound.isPlaying())
        return false;
    sound.play();
    return true;
}

}  // namespace

void SoundEvent::onFrame() {
    const int today = TimeSystem::getDay();
    // Missed days are not made up: with day at 3 and today 5, it plays once and day becomes 6.
    if (today >= day && isBetweenHours(TimeSystem::getTime(), time, time + 1) && playIfSilent(node()))
        day = today + 1;
}

void SoundRandom::onFrame() {
    const double now = stage().time.now;
    if (now > t && isBetweenHours(TimeSystem::getTime(), t0, t1) && playIfSilent(node()))
        t = now + stage().random.range(minDelay, maxDelay);
}

void SoundTimeFade::onFrame() {
    auto& fade = node().require<SoundFade>();
    // With t0 at 20 and t1 at 6, hour 23 is inside and hour 12 is outside.
    if (isBetweenHours(TimeSystem::getTime(), t0, t1))
        fade.Play();
    else
        fade.Stop();
}
