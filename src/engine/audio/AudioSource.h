#pragma once

#include "engine/audio/SoundRef.h"
#include "engine/scene/Component.h"

/// Plays one sound at a time through the current Mixer, in real time whatever the time scale. Hiding, disabling or
/// destroying the source stops it.
class AudioSource : public Component {
public:
    SoundRef sound;
    float volume = 1;  ///< From 0 to 1. A change reaches a playing sound within the frame.
    bool loop = false;
    bool playOnEnable = false;
    bool music = false;  ///< Whether it belongs to the mixer's music group.

    /// From the beginning, even if it is playing. Does nothing while the source is hidden or disabled.
    void play();
    void stop();
    /// The same with and without a sound device.
    bool isPlaying() const;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
};
BOOST_DESCRIBE_STRUCT(AudioSource, (Component), (sound, volume, loop, playOnEnable, music, play, stop))
