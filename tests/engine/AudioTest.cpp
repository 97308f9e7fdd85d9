/*
 * Checks when sounds start, end and change gain, without a real audio device. The fixture gives
 * the stage a Speakers output, which keeps one gain for each running voice; sources and the mixer
 * act on it while frames pass, and gains() reads the result. The last test decodes a recording
 * directly.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Recording.h"
#include "tests/engine/StageTest.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

/// Remembers the gain of every voice that has not been stopped.
struct Speakers : AudioOutput, Current<Speakers> {
    std::map<Voice, float> voices;

    void start(Voice voice, const std::string&, bool, float gain) override { voices[voice] = gain; }
    // The use of at() makes a gain sent to a voice that was stopped or not started throw, and so
    // fail the test.
    void setGain(Voice voice, float gain) override { voices.at(voice) = gain; }
    void stop(Voice voice) override { voices.erase(voice); }
    void setPaused(bool) override {}
    void advance(float) override {}
};

struct Audio : StageTest {
    Audio() : StageTest(ResourceIndex::ofThisBuild(), std::make_unique<Speakers>()) {}

    AudioSource& source(std::string_view path) { return at(path).require<AudioSource>(); }

    // The gains come in the order of the voice keys, which the tests below expect to be the order
    // of starting.
    static std::vector<float> gains() {
        std::vector<float> all;
        for (const auto& [voice, gain] : Speakers::current().voices)
            all.push_back(gain);
        return all;
    }
};

}  // namespace

TEST_F(Audio, ASoundLastsItsLengthInRealTimeThatIsNotPaused) {
    load(R"(children:
      - {name: Once, AudioSource: {sound: ambient/crickets}}
      - {name: Loop, AudioSource: {sound: ambient/crickets, loop: true, playOnEnable: true}})");
    const int length = 8 * 60;
    stage.time.scale = 0;
    EXPECT_FALSE(source("Once").isPlaying());
    source("Once").play();
    frames(100);
    // The second play starts the sound over, so the first 100 frames do not count, and neither do
    // the 100 paused ones. After 479 more it still plays, and two later it has ended.
    source("Once").play();
    mixer.setPaused(true);
    frames(100);
    mixer.setPaused(false);
    frames(length - 1);
    EXPECT_TRUE(source("Once").isPlaying());
    frames(2);
    EXPECT_FALSE(source("Once").isPlaying());
    EXPECT_TRUE(source("Loop").isPlaying());
}

TEST_F(Audio, TheMusicGroupAndTheListenerScaleWhatIsAlreadyPlaying) {
    load(R"(children:
      - {name: Tune, AudioSource: {sound: ambient/wind, playOnEnable: true, music: true}}
      - {name: Owl, AudioSource: {sound: ambient/owl, playOnEnable: true, volume: 0.5}})");
    source("Tune").volume = 0.8f;
    mixer.musicDecibels = -20;
    mixer.listenerVolume = 0.5f;
    frames(1);
    // Twenty decibels down is a tenth: 0.8 * 0.1 * 0.5 = 0.04. The owl is outside the music group
    // and gets 0.5 * 0.5.
    EXPECT_THAT(gains(), ElementsAre(FloatNear(0.04f, 1e-6f), 0.25f));
    mixer.musicDecibels = Mixer::silentDecibels;
    frames(1);
    EXPECT_THAT(gains(), ElementsAre(0, 0.25f));
}

TEST_F(Audio, ASourceThatIsHiddenOrGoneIsSilent) {
    load("children: [{name: Wind, AudioSource: {sound: ambient/wind, loop: true, playOnEnable: true}}]");
    // Playing a source that already sounds leaves one voice, not two.
    source("Wind").play();
    EXPECT_EQ(gains().size(), 1);
    at("Wind").setActive(false);
    source("Wind").play();
    EXPECT_THAT(gains(), IsEmpty());
    at("Wind").setActive(true);
    EXPECT_EQ(gains().size(), 1);
    load("children: []");
    EXPECT_THAT(gains(), IsEmpty());
}

TEST_F(Audio, AnUnknownSoundIsAContentErrorAndADamagedOneIsSilence) {
    EXPECT_THAT([&] { load("AudioSource: {sound: music/tilte}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("no sound \"music/tilte\"")));
    // The name is found, so loading succeeds, but the bytes are those of a font and cannot be
    // decoded as sound.
    content.index.add(ResourceKind::Sound, "damaged", *content.index.find(ResourceKind::Font, "default"));
    load("children: [{name: Noise, AudioSource: {sound: damaged, playOnEnable: true}}]");
    EXPECT_FALSE(source("Noise").isPlaying());
}

TEST_F(Audio, ARecordingDecodesToItsVeryEnd) {
    const auto samples = Recording::decode(*SoundRef{"ambient/wind"}.file());
    ASSERT_EQ(samples.size(), 12 * Recording::framesPerSecond * Recording::channels);
    EXPECT_TRUE(std::any_of(samples.end() - 10, samples.end(), [](auto sample) { return sample != 0; }));
}
