/*
 * Queues a speaker's pop-up and, when its turn comes, fills the dialog and moves the camera to the
 * speaker. onFrame then waits for the screen to close and unlocks the camera.
 */
#include "ui/Missions/MissionScreen.h"

#include "core/Missions/DialogButton.h"
#include "core/Missions/NPCS.h"
#include "ui/Missions/DialogNPC.h"
#include "ui/Missions/GenericNPC.h"
#include "world/Camera/MainCamera.h"

void SpeakerScreen::open(Vec2 speakerPosition, Callback fill) {
    enqueue([this, speakerPosition, fill = std::move(fill)] {
        // Set only when the queue runs this, so a pop-up that is still waiting does not unlock the
        // camera.
        active = true;
        fill();
        MainCamera::moveToPos(speakerPosition);
    });
}

void SpeakerScreen::onFrame() {
    if (!active || screen->isActive())
        return;
    // Cleared so that the camera is unlocked once for each opening.
    active = false;
    MainCamera::unlockMove();
}

void MissionScreen::show(const DialogButton& button) {
    if (!instance)
        return;
    instance->open(button.node().worldPosition(), [npc = button.i] {
        instance->dialog->build(NPCS::instance->getMission(npc), npc);
        instance->dialog->show();
    });
}

void GenericMissionScreen::show(const MissionGenericAttrs& mission, SpriteRef sprite, Node& mapObject, bool video,
                                const std::string& artifactReward) {
    if (!instance)
        return;
    // The capture copies the mission and the string behind their references, since the callback
    // may run after the caller's own are gone.
    instance->open(mapObject.worldPosition(), [=, speaker = Ref(&mapObject)] {
        instance->npc->build(mission, sprite, speaker, video, artifactReward);
        instance->npc->show();
    });
}
