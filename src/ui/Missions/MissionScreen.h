#pragma once

#include "engine/assets/Sprite.h"
#include "ui/PopUps/QueuedPopUp.h"

class DialogButton;
class DialogNPC;
class GenericNPC;
struct MissionGenericAttrs;

/// Base of the two pop-ups in which something on the map speaks. While one is open the camera rests on the speaker.
class SpeakerScreen : public QueuedPopUp {
public:
    bool active = false;  ///< It was opened, and has not yet let go of the camera.

protected:
    void open(Vec2 speakerPosition, Callback fill);

private:
    void onStart() override { screen->hide(); }
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(SpeakerScreen, (QueuedPopUp), ())

/// Where a character gives its mission.
class MissionScreen : public SpeakerScreen {
public:
    static inline Ref<MissionScreen> instance;

    Ref<DialogNPC> dialog;

    static void show(const DialogButton& button);
    static void hide() { instance->dismiss(); }

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MissionScreen, (SpeakerScreen), (dialog))

/// Where a dungeon's door or boss names its price.
class GenericMissionScreen : public SpeakerScreen {
public:
    static inline Ref<GenericMissionScreen> instance;

    Ref<GenericNPC> npc;

    /// `mapObject` hears the message Reward if the player completes the mission. With `video`, a rewarded video may be
    /// watched for a few of the item `artifactReward`.
    static void show(const MissionGenericAttrs& mission, SpriteRef sprite, Node& mapObject, bool video,
                     const std::string& artifactReward);
    static void hide() { instance->dismiss(); }

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(GenericMissionScreen, (SpeakerScreen), (npc))
