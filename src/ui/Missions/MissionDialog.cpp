/*
 * Ties the map's buttons to the dialog's enabling; an override of onDisable must call this one to
 * bring them back.
 */
#include "ui/Missions/MissionDialog.h"

#include "ui/Map/MapScreen.h"

void MissionDialog::onEnable() {
    MapScreen::hideButtons();
}

void MissionDialog::onDisable() {
    MapScreen::showButtons();
}
