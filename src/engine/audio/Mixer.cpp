/*
 * Keeps a list of the sources that sound, each with a voice number and the seconds it has left,
 * and drives an audio output from it. `play` adds an entry, `advance` counts it down and refreshes
 * its gain, and `stop` takes it out early. Whether a source is playing is answered from this list
 * and not by the device.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Recording.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Takes the place of a missing device, so `output` is never null and no call has to test it.
struct NoOutput : AudioOutput {
    void start(Voice, const std::string&, bool, float) override {}
    void setGain(Voice, float) override {}
    void stop(Voice) override {}
    void setPaused(bool) override {}
    void advance(float) override {}
};

// -20 decibels give 0.1. The lowest level gives exactly 0, where the formula alone would leave
// 0.0001.
float gainOfDecibels(float decibels) {
    return decibels <= Mixer::silentDecibels ? 0 : std::pow(10.f, decibels / 20);
}

}  // namespace

Mixer::Mixer(std::unique_ptr<AudioOutput> output) : output(output ? std::move(output) : std::make_unique<NoOutput>()) {}

Mixer::~Mixer() = default;

void Mixer::setPaused(bool on) {
    paused = on;
    output->setPaused(on);
}

void Mixer::advance(float seconds) {
    if (paused)
        return;
    for (Playing& sound : playing) {
        sound.secondsLeft -= seconds;
        if (sound.source)
            output->setGain(sound.voice, gainOf(*sound.source));
        else
            output->stop(sound.voice);
    }
    // A sound whose time is up is not cut off: the device lags a little, and is left to finish it.
    std::erase_if(playing, [](const Playing& sound) { return !sound.source || sound.secondsLeft <= 0; });
    output->advance(seconds);
}

void Mixer::play(AudioSource& source) {
    // Keeps a source to one entry: playing it again starts over under a new voice.
    stop(source);
    const std::string* file = source.sound.file();
    if (!file)
        return;
    // Infinity less a frame's length is still infinity, so a loop never runs out in `advance`.
    const float seconds = source.loop ? std::numeric_limits<float>::infinity() : secondsOf(*file);
    playing.push_back({&source, ++lastVoice, seconds});
    output->start(lastVoice, *file, source.loop, gainOf(source));
}

void Mixer::stop(const AudioSource& source) {
    const auto sound = std::ranges::find_if(playing, [&](const Playing& each) { return each.source.get() == &source; });
    if (sound == playing.end())
        return;
    output->stop(sound->voice);
    playing.erase(sound);
}

bool Mixer::isPlaying(const AudioSource& source) const {
    return std::ranges::any_of(playing, [&](const Playing& sound) { return sound.source.get() == &source; });
}

float Mixer::gainOf(const AudioSource& source) const {
    const float group = source.music ? gainOfDecibels(musicDecibels) : 1;
    return std::clamp(source.volume * group * listenerVolume, 0.f, 1.f);
}

float Mixer::secondsOf(const std::string& file) {
    const auto [length, isNew] = lengths.try_emplace(file);
    // The length is kept even when it is 0 for an unreadable file, so later plays do not open the
    // file here again.
    if (isNew)
        length->second = Recording::seconds(file);
    return length->second;
}
