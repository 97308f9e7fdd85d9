/*
 * Keeps objects whose footprints may span several cells: every occupied cell points to its object,
 * and a list holds the objects in the order of their last change. Moving and turning take the
 * object off first, so that it is not in its own way, then change it and add it again. Adding
 * destroys what it covers, so validity is checked beforehand. Changes set a flag, and the draw
 * order is solved at most once a frame.
 */
#include "world/TileSystem/TileMapLayer.h"

#include "engine/scene/Node.h"
#include "support/Log.h"
#include "world/TileSystem/DrawOrder.h"
#include "world/TileSystem/SimpleMapLayer.h"

const std::vector<Ref<TileObject>>& TileMapLayer::getObjects() const {
    // One may have been destroyed without being removed first.
    std::erase_if(objects, [](const TileObject* o) { return !o; });
    return objects;
}

bool TileMapLayer::objectInside(const TileObject* o, int i, int j, int rotation) const {
    const TileMap& grid = tileMap();
    // The anchor may come from another player's file, and be large enough to overflow a sum.
    if (!o || !o->hasRotation(rotation) || i >= grid.lines || j >= grid.cols)
        return false;
    // Only occupied cells count, so a box whose first line is masked out may have its anchor on
    // line -1.
    return std::ranges::all_of(o->cellsAt({i, j}, rotation), [&](Cell cell) { return grid.validTile(cell.i, cell.j); });
}

bool TileMapLayer::validObject(const TileObject* o, int i, int j, int rotation) const {
    return objectInside(o, i, j, rotation) &&
           std::ranges::all_of(o->cellsAt({i, j}, rotation), [&](Cell cell) { return canHold(*o, cell); });
}

bool TileMapLayer::canHold(const TileObject& o, Cell cell) const {
    // With two ground layers and a `groundType` of 0, only layer 1 must have an object here. An
    // index outside the list exempts none.
    for (int index = 0; index < std::ssize(groundSpaces); ++index)
        if (const MapLayer* ground = groundSpaces[index];
            ground && index != o.groundType && !ground->getObject(cell.i, cell.j))
            return false;
    const TileObject* occupant = getObject(cell.i, cell.j);
    // An object of priority 1 may cover one of 2, but not one of 1 or 0.
    return !occupant || occupant->priority > o.priority;
}

void TileMapLayer::placeObject(TileObject* o, int i, int j, int r) {
    if (!validObject(o, i, j, r))
        return;
    adopt(*o, {i, j}, r);
    add(*o);
}

void TileMapLayer::removeObject(TileObject* o) {
    if (!o || o->map != this)
        return;
    takeOff(*o);
    o->map = nullptr;
}

void TileMapLayer::moveObject(TileObject* o, int i, int j) {
    if (!o)
        return;
    takeOff(*o);
    // If the target is refused, the add below puts the object back on its old cells, though now
    // last in the list.
    if (validObject(o, i, j, o->rotation)) {
        o->i = i;
        o->j = j;
        position(*o);
    }
    add(*o);
}

void TileMapLayer::rotateObject(TileObject* o) {
    if (!o)
        return;
    takeOff(*o);
    const int before = o->rotation;
    // From rotation 2 of four it tries 3, 0 and 1. Back at 2 it stops without a test, as the
    // object stood there before.
    do
        o->rotate();
    while (o->rotation != before && !validObject(o));
    add(*o);
}

void TileMapLayer::prepareGround() {
    for (MapLayer* ground : groundSpaces)
        if (ground)
            ground->populate();
}

void TileMapLayer::position(TileObject& o) {
    const Vec2 toCentre = TileMap::tileToOffset(o.lines, o.cols) / 2.f;
    o.node().setWorldPosition(o.tileToWorld(o.i, o.j) + (o.centerOrigin ? toCentre : Vec2(0)));
}

void TileMapLayer::add(TileObject& o) {
    objects.emplace_back(&o);
    for (const Cell cell : o.cells()) {
        if (TileObject* covered = getObject(cell.i, cell.j)) {
            // Removal clears all the cells of the covered object, so one that lies under two of
            // the new cells is met only once.
            removeObject(covered);
            covered->node().destroy();
        }
        setOccupant(cell, &o);
    }
    dirty = true;
}

void TileMapLayer::takeOff(TileObject& o) {
    std::erase_if(objects, [&](const TileObject* listed) { return listed == &o; });
    for (const Cell cell : o.cells())
        if (getObject(cell.i, cell.j) == &o)
            setOccupant(cell, nullptr);
    dirty = true;
}

void TileMapLayer::onLateFrame() {
    if (std::exchange(dirty, false))
        updateDrawOrder();
}

void TileMapLayer::updateDrawOrder() {
    std::vector<Silhouette> silhouettes;
    // `getObjects` drops destroyed entries first, so an index into the silhouettes is also one
    // into `objects` below.
    for (const TileObject* o : getObjects())
        silhouettes.push_back({o->cells(), o->height});
    const auto order = solveDrawOrder(silhouettes, tileMap().lines, tileMap().cols, TileSize::columnBehind());
    for (int place = 0; place < std::ssize(order); ++place)
        objects[order[place]]->setDrawOrder(spriteLayer, layerOffset, place);
    // Objects missing from a short order were given no new place above.
    if (order.size() < objects.size() || std::ssize(order) > mostObjects)
        Log::warning("draw order problem");
}

void TileMapLayer::onCheck(ContentCheck& check) const {
    MapLayer::onCheck(check);
    const int cells = countUsableCells();
    // With 100 usable cells, 20 presets and a `mostAdded` of 30 this is 50. With `fill`, or
    // without `mostAdded`, it is 100.
    const int most = mostAdded && !fill ? std::min<int>(cells, std::ssize(tilePlace) + *mostAdded) : cells;
    check.require(most <= mostObjects,
                  fmt::format("it could come to hold {} objects, and only {} can be ordered", most, mostObjects));
}

int TileMapLayer::countUsableCells() const {
    const int all = tileMap().lines * tileMap().cols;
    // An object can do without one ground layer, so a single one rules no cell out.
    if (groundSpaces.size() < 2)
        return all;
    int grounded = 0;
    for (const MapLayer* ground : groundSpaces) {
        const auto* simple = dynamic_cast<const SimpleMapLayer*>(ground);
        // An object needs at least one of these layers under it, so the sum is an upper bound; a
        // cell found in two layers counts twice. Anything but a simple layer without `fill` counts
        // as the whole grid.
        grounded += simple && !simple->fill ? std::ssize(simple->marked) + std::ssize(simple->tilePlace) : all;
    }
    return std::min(all, grounded);
}
