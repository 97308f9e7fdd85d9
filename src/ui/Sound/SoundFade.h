#pragma once

#include "engine/scene/Component.h"

class AudioSource;

/// Fades the AudioSource on its node in and out, in real time, up to the volume that the source starts with.
class SoundFade : public Component {
public:
    float speed = 1;  ///< Volume per second.
    int mode = 0;     ///< 1 fades in, -1 fades out and 0 holds.

    void Play() { mode = 1; }
    void Stop() { mode = -1; }

private:
    void onStart() override;
    void onFrame() override;

    Ref<AudioSource> sound;
    float startVolume = 0;
};
BOOST_DESCRIBE_STRUCT(SoundFade, (Component), (speed, mode, Play, Stop))
