#include "engine/backend/SdlAudio.h"

#include "engine/audio/Recording.h"
#include "support/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <map>
#include <optional>

namespace {

constexpr int channelCount = 32;
constexpr int bufferFrames = 1024;
/// How long an unused clip is kept: past a battle's next hit or a menu's next tap.
constexpr float keepSeconds = 20;

/// A recording in memory. It is decoded on a thread of its own, and not by SDL_mixer, which would hold up the device
/// for as long as that takes.
class Clip {
public:
    explicit Clip(const std::string& file) : decoding(std::async(std::launch::async, Recording::decode, file)) {}

    float idleSeconds = 0;

    /// Null until it is decoded.
    Mix_Chunk* chunk() {
        if (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            samples = decoding.get();
            view.abuf = reinterpret_cast<Uint8*>(samples.data());
            view.alen = Uint32(samples.size() * sizeof(std::int16_t));
            view.volume = MIX_MAX_VOLUME;
        }
        return decoding.valid() ? nullptr : &view;
    }

private:
    std::future<std::vector<std::int16_t>> decoding;
    std::vector<std::int16_t> samples;
    Mix_Chunk view{};
};

/// Tunes play on ordinary channels too, since SDL_mixer has one music stream and a cross-fade needs two.
class SdlAudio : public AudioOutput {
public:
    SdlAudio() { Mix_AllocateChannels(channelCount); }

    ~SdlAudio() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void start(Voice voice, const std::string& file, bool loop, float gain) override {
        const auto free = std::ranges::find(channels, nullptr, &Channel::clip);
        if (free == channels.end())
            return;  // Among so many sounds one more is not missed.
        *free = {voice, &clips.try_emplace(file, file).first->second, loop};
        setGain(voice, gain);
        update(int(free - channels.begin()));
    }

    void setGain(Voice voice, float gain) override {
        if (const auto number = channelOf(voice))
            Mix_Volume(*number, int(std::lround(gain * MIX_MAX_VOLUME)));
    }

    void stop(Voice voice) override {
        if (const auto number = channelOf(voice)) {
            Mix_HaltChannel(*number);
            channels[*number] = {};
        }
    }

    void setPaused(bool on) override {
        paused = on;
        (on ? Mix_Pause : Mix_Resume)(-1);
    }

    void advance(float seconds) override {
        for (int number = 0; number < channelCount; ++number)
            update(number);
        for (auto entry = clips.begin(); entry != clips.end();) {
            Clip& clip = entry->second;
            const bool used = std::ranges::find(channels, &clip, &Channel::clip) != channels.end();
            clip.idleSeconds = used ? 0 : clip.idleSeconds + seconds;
            entry = clip.idleSeconds > keepSeconds ? clips.erase(entry) : std::next(entry);
        }
    }

private:
    struct Channel {
        Voice voice = 0;
        Clip* clip = nullptr;  ///< Null while the channel is free.
        bool loop = false;
        bool started = false;
    };

    std::optional<int> channelOf(Voice voice) const {
        const auto channel = std::ranges::find(channels, voice, &Channel::voice);
        return channel == channels.end() ? std::nullopt : std::optional(int(channel - channels.begin()));
    }

    /// Starts a channel once its clip is decoded, and frees it once it has played.
    void update(int number) {
        Channel& channel = channels[number];
        if (!channel.clip || paused)
            return;
        if (channel.started) {
            if (!Mix_Playing(number))
                channel = {};
        } else if (Mix_Chunk* chunk = channel.clip->chunk()) {
            Mix_PlayChannel(number, chunk, channel.loop ? -1 : 0);
            channel.started = true;
        }
    }

    std::map<std::string, Clip> clips;
    std::array<Channel, channelCount> channels;
    bool paused = false;
};

}  // namespace

std::unique_ptr<AudioOutput> openSdlAudio() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so SDL converts for the device and clips play as they are decoded.
    if (hasDriver && Mix_OpenAudioDevice(Recording::framesPerSecond, AUDIO_S16SYS, Recording::channels, bufferFrames,
                                         nullptr, 0) == 0)
        return std::make_unique<SdlAudio>();
    Log::info("Playing without sound: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}
