#pragma once

#include <cstdint>
#include <string>

/// A sound device, as the Mixer needs it. No call waits for decoding, and none reports back: the game never depends on
/// what the device does.
class AudioOutput {
public:
    /// One playing of a file. The caller numbers them; a voice that has ended is ignored.
    using Voice = std::uint64_t;

    virtual ~AudioOutput() = default;

    /// `gain` is a factor from 0 to 1.
    virtual void start(Voice voice, const std::string& file, bool loop, float gain) = 0;
    virtual void setGain(Voice voice, float gain) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setPaused(bool paused) = 0;
    /// Once a frame.
    virtual void advance(float seconds) = 0;
};
