/*
 * Every fifth frame, hides the tiles lit last time and lights the hunting box of the cabin
 * selected now, so a new selection or a moved cabin shows within five frames.
 */
#include "world/Cabins/AreaMap.h"

#include "world/Cabins/HuntCabinObject.h"
#include "world/TileSystem/SimpleMapLayer.h"

void AreaMap::onFrame() {
    if (delayIteration++ % delay != 0)
        return;
    for (TileObject* tile : std::exchange(lit, {}))
        tile->hide();
    const HuntCabinObject* cabin = HuntCabinObject::selected();
    if (!cabin)
        return;
    for (const auto [i, j] : cabin->huntingBox()) {
        areaMap->placeNew(highlight, i, j);
        if (TileObject* tile = areaMap->getObject(i, j)) {
            tile->show();
            lit.push_back(tile);
        }
    }
}
