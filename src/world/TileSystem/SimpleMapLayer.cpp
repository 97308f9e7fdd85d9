/*
 * Keeps one object to a cell by writing it straight into the cell's occupant entry. The marked
 * cells all share a single marker object, so they count as occupied at the cost of one node.
 */
#include "world/TileSystem/SimpleMapLayer.h"

#include "engine/scene/Node.h"

void SimpleMapLayer::prepareGround() {
    if (marked.empty())
        return;
    auto& marker = node().addChild("Marker", false).add<TileObject>();
    marker.disableEdit();
    for (const Cell cell : marked)
        setOccupant(cell, &marker);
}

void SimpleMapLayer::position(TileObject& o) {
    o.node().setWorldPosition(o.tileToWorld(o.i, o.j));
}

void SimpleMapLayer::placeObject(TileObject* o, int i, int j, int r) {
    if (!validObject(o, i, j, r))
        return;
    setOccupant({i, j}, o);
    o->setDrawOrder(spriteLayer, layerOffset, 0);
    adopt(*o, {i, j}, r);
}

void SimpleMapLayer::removeObject(TileObject* o) {
    if (!o || o->map != this)
        return;
    o->map = nullptr;
    setOccupant({o->i, o->j}, nullptr);
}

void SimpleMapLayer::moveObject(TileObject* o, int i, int j) {
    if (!o || !canPlace(i, j))
        return;
    // The old cell is cleared while `i` and `j` still name it. The target is known to be free, as
    // `canPlace` refuses a taken cell, the object's own included.
    setOccupant({o->i, o->j}, nullptr);
    setOccupant({i, j}, o);
    o->i = i;
    o->j = j;
    position(*o);
}

void SimpleMapLayer::rotateObject(TileObject* o) {
    if (o)
        o->rotate();
}
