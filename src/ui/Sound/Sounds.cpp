/*
 * Plays the interface sounds through the static reference that onCreate sets, and keeps the music
 * setting alike in isMusic, the mixer and the saved preferences. Playing a sound does nothing
 * while there is no such component, but setMusic and getMusic need one.
 */
#include "ui/Sound/Sounds.h"

#include "core/Persistence/SecurePrefs.h"
#include "core/Services/Analytics.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"

namespace {

constexpr const char* musicKey = "Music";

void play(Ref<AudioSource> Sounds::*effect) {
    if (Sounds::s)
        (*Sounds::s.*effect)->play();
}

}  // namespace

void Sounds::onCreate() {
    s = this;
}

void Sounds::onStart() {
    // Goes through applyMusic and not setMusic, so that loading the setting neither saves it again
    // nor logs an event.
    applyMusic(SecurePrefs::instance->getFlag(musicKey, true));
}

void Sounds::PlayButton() {
    play(&Sounds::Button);
}

void Sounds::PlayBuySellSucess() {
    play(&Sounds::BuySellSucess);
}

void Sounds::PlayBuySellFailed() {
    play(&Sounds::BuySellFailed);
}

void Sounds::setMusic(bool on) {
    s->applyMusic(on);
    SecurePrefs::instance->set(musicKey, on ? 1 : 0);
    Analytics::LogEvent("Music", on ? "on" : "off", 1);
}

void Sounds::applyMusic(bool on) {
    isMusic = on;
    // Zero decibels leaves the music's level as it is. Off turns the music down and stops no
    // source.
    Mixer::current().musicDecibels = on ? 0 : Mixer::silentDecibels;
}
