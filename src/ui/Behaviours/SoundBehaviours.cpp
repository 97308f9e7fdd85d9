/*
 * Sounds are started and silenced here through the nodes that carry them, with the shared `actual`
 * naming the one that holds the floor.
 */
#include "ui/Behaviours/SoundBehaviours.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "ui/Sound/Sounds.h"

void PrioritySound::onEnable() {
    // A tie goes to the newcomer: priority 2 hides itself against 3, but replaces another 2.
    if (actual && priority < actual->priority)
        return node().hide();
    if (actual)
        actual->node().hide();
    // Claimed after the old sound is hidden, since that one's onDisable lets go of `actual`.
    actual = this;
}

void PrioritySound::onFrame() {
    if (actual == this && !node().require<AudioSource>().isPlaying())
        actual = nullptr;
}

void PrioritySound::onDisable() {
    if (actual == this)
        actual = nullptr;
}

void PlaySound::stop() {
    sound->node().hide();
}

void PlaySound::onEnable() {
    stop();
    sound->node().show();
}

void ButtonSound::onPointerClick(const PointerEvent&) {
    Sounds::PlayButton();
}
