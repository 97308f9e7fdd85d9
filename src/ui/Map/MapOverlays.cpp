/*
 * Refreshes the labels that float over doors, cabins and skulls, reading the state from the world
 * object `o` on each frame. While `o` is unset there is nothing to read, so the frame is skipped.
 */
#include "ui/Map/MapOverlays.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Text.h"
#include "world/Arena/PVPArena.h"
#include "world/Cabins/HuntCabinObject.h"
#include "world/Dungeons/DungeonDoorButton.h"
#include "world/TileSystem/TileObject.h"

void DungeonDoorUI::onFrame() {
    if (!o)
        return;
    const auto& door = o->node().require<DungeonDoorButton>();
    text->text = door.getText();
    lockView->setActive(!door.isOpen());
}

void HuntCabinUI::onFrame() {
    // With time stopped, the bar and texts keep what they last showed.
    if (!o || stage().time.scale <= 0)
        return;
    const auto& cabin = o->node().require<HuntCabinObject>();
    showFill(cabin.getBarFill());
    noMonstersText->setActive(!cabin.hasMonsters());
}

// Only the width is scaled. Disabling calls this with 0, so that the overlay does not come back
// with an old fill or the full text.
void HuntCabinUI::showFill(float fill) {
    bar->setScale({fill, 1});
    fullText->setActive(fill >= 1);
}

void PVPSkullUI::onFrame() {
    // The skull is looked up until it is found and then kept, so the name no longer depends on
    // `o`.
    if (!s && o)
        s = o->node().get<PVPSkull>();
    if (s)
        text->text = s->playerName;
}
