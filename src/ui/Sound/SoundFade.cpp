/*
 * Play and Stop only set a direction; each frame then moves the volume and starts or stops the
 * source to match.
 */
#include "ui/Sound/SoundFade.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Stage.h"

void SoundFade::onStart() {
    sound = &node().require<AudioSource>();
    startVolume = sound->volume;
}

void SoundFade::onFrame() {
    // At speed 1 and a start volume of 0.5, a fade takes about half a second. The clamp makes
    // silence exactly 0, which the test for stopping relies on.
    sound->volume = std::clamp(sound->volume + speed * mode * stage().time.unscaledDelta, 0.f, startVolume);
    if (mode < 0 && sound->volume == 0 && sound->isPlaying())
        sound->stop();
    else if (mode > 0 && sound->volume > 0 && !sound->isPlaying())
        sound->play();
}
