#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Node.h"

void AudioSource::play() {
    // Not `isLive`: a neighbour's `onEnable` may ask before this component has had its own.
    if (isEnabled() && node().isActiveInTree())
        Mixer::current().play(*this);
}

void AudioSource::stop() {
    Mixer::current().stop(*this);
}

bool AudioSource::isPlaying() const {
    return Mixer::current().isPlaying(*this);
}

void AudioSource::onEnable() {
    if (playOnEnable)
        play();
}
