#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class AudioSource;

/// On a sound's node: of all such sounds one plays at a time, and a lower priority gives way by hiding its node.
class PrioritySound : public Component {
public:
    static inline Ref<PrioritySound> actual;

    int priority = 0;

private:
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
};
BOOST_DESCRIBE_STRUCT(PrioritySound, (Component), (priority))

/// Whenever it becomes live, hides and shows a sound's node, which restarts a source that has `playOnEnable`.
class PlaySound : public Component {
public:
    Ref<AudioSource> sound;

    void stop();

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(PlaySound, (Component), (sound, stop))

/// Plays the button sound when its node is clicked. Every control of the interface has one ahead of it on its node, so
/// that each tap on it sounds once, even one that takes the control away; a locked control takes no clicks.
class ButtonSound : public Component, public ClickHandler {
private:
    void onPointerClick(const PointerEvent&) override;
};
BOOST_DESCRIBE_STRUCT(ButtonSound, (Component), ())
