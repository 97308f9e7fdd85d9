#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Ref.h"
#include "support/Current.h"

#include <map>
#include <memory>
#include <vector>

class AudioSource;

/// Knows which sources are playing and how loudly, and tells the output. A sound lasts for its recording's length as
/// counted by `advance`, so a run goes the same way with any device or none. It must outlive the stage.
class Mixer : public Current<Mixer> {
public:
    static constexpr float silentDecibels = -80;

    /// Without an output nothing is decoded or heard.
    explicit Mixer(std::unique_ptr<AudioOutput> output = nullptr);
    ~Mixer();

    float musicDecibels = 0;   ///< The music group's volume, from `silentDecibels` to 0.
    float listenerVolume = 1;  ///< Scales everything, from 0 to 1.

    /// Holds every sound where it is.
    void setPaused(bool on);
    /// Call after each of the stage's frames, with its unscaled length.
    void advance(float seconds);

private:
    friend class AudioSource;

    struct Playing {
        Ref<AudioSource> source;
        AudioOutput::Voice voice;
        float secondsLeft;  ///< Infinite for a loop.
    };

    void play(AudioSource& source);
    void stop(const AudioSource& source);
    bool isPlaying(const AudioSource& source) const;
    float gainOf(const AudioSource& source) const;
    float secondsOf(const std::string& file);

    std::unique_ptr<AudioOutput> output;
    std::vector<Playing> playing;
    std::map<std::string, float> lengths;
    AudioOutput::Voice lastVoice = 0;
    bool paused = false;
};
