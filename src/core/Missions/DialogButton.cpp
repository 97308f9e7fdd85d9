/*
 * Records its character as the current one when enabled, and opens the mission on a click.
 */
#include "core/Missions/DialogButton.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "core/Missions/NPCS.h"
#include "engine/render/Collider.h"
#include "ui/Missions/MissionScreen.h"

void DialogButton::OnClick() {
    MissionScreen::show(*this);
}

void DialogButton::onEnable() {
    NPCS::instance->actualNPC = i;
    // Run at once, so the collider and mark fit before the next frame.
    onFrame();
}

void DialogButton::onFrame() {
    const bool isOpen = TutorialManager::isFinish();
    node().require<Collider>().setEnabled(isOpen);
    setActiveIfSet(dialogNew, isOpen);
}
