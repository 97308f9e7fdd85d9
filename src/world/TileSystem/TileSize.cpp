/*
 * Measures the shared axes, which end at `p0`, and turns world vectors into grid ones.
 */
#include "world/TileSystem/TileSize.h"

#include "engine/scene/Node.h"

void TileSize::onCreate() {
    *axes = {p0->worldPosition() - pw->worldPosition(), p0->worldPosition() - ph->worldPosition()};
}

Vec2 TileSize::getIsoPos(Vec2 v) {
    return axes->inversePoint(v);
}
