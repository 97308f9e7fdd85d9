/*
 * Keeps the grid of occupants and the starting content of a layer, while derived classes supply
 * the rules for placing and positioning. placeNew asks validObject, copies the template and hands
 * the copy to placeObject; adopt and setOccupant are there for derived classes to build on.
 * populate sends presets and filler down that same path.
 */
#include "world/TileSystem/MapLayer.h"

#include "engine/scene/Node.h"

TileMap& MapLayer::tileMap() const {
    // Looked up on first use and then kept. onCheck demands the TileMap that is dereferenced here.
    if (!tileMap_)
        tileMap_ = node().findAbove<TileMap>();
    return *tileMap_;
}

int MapLayer::takeSortingOrders(SortingLayer layer, int first) {
    constexpr int sortingOrders = 999;
    spriteLayer = layer;
    layerOffset = first;
    // The layer takes the orders from first to first + 998.
    return sortingOrders;
}

void MapLayer::onCheck(ContentCheck& check) const {
    check.require(node().findAbove<TileMap>(), "a layer needs a TileMap above it");
}

TileObject* MapLayer::getObject(int i, int j) const {
    // The grid has no cells before the first setOccupant, so emptiness is tested before indexing.
    // With 10 columns, cell (2, 3) is at index 23.
    return !map.empty() && tileMap().validTile(i, j) ? map[i * tileMap().cols + j].get() : nullptr;
}

void MapLayer::setOccupant(Cell cell, TileObject* o) {
    const TileMap& grid = tileMap();
    // Only the first call makes the cells; later ones find the size unchanged and keep the
    // contents. A null object frees its cell.
    map.resize(std::size_t(grid.lines) * grid.cols);
    if (grid.validTile(cell.i, cell.j))
        map[cell.i * grid.cols + cell.j] = o;
}

TileObject* MapLayer::getObject(Vec2 p) const {
    const TileMap& grid = tileMap();
    for (int i = 0; i < grid.lines; ++i) {
        for (int step = 0; step < grid.cols; ++step) {
            // Lines and columns are walked from front to back, so the first hit is the front
            // object. With 5 columns and a negative columnBehind, the order is 4 down to 0.
            TileObject* o = getObject(i, TileSize::columnBehind() > 0 ? step : grid.cols - 1 - step);
            if (o && o->pointInside(p))
                return o;
        }
    }
    return nullptr;
}

bool MapLayer::loaded() const {
    // Empty cells count as loaded, and so does a layer that has no objects yet.
    return std::ranges::all_of(map, [](const TileObject* o) { return !o || o->loaded(); });
}

TileObject* MapLayer::placeNew(const TileObject* tile, int i, int j, int r) {
    // Tested on the template, so a refusal leaves no copy to destroy.
    if (!validObject(tile, i, j, r))
        return nullptr;
    TileObject& o = tile->instantiate();
    placeObject(&o, i, j, r);
    return &o;
}

void MapLayer::adopt(TileObject& o, Cell anchor, int r) {
    // It is woken last, so that its other components find it in its place.
    o.node().hide();
    o.node().setParent(node());
    o.map = this;
    o.i = anchor.i;
    o.j = anchor.j;
    o.rotation = r;
    o.updateMaterial();
    o.updateColor();
    o.updateSprite();
    position(o);
    o.node().show();
}

void MapLayer::populate() {
    // The flag is set before the work, so a call that comes back here during placing returns at
    // once.
    if (std::exchange(populated, true))
        return;
    prepareGround();
    // The rotation is capped at the template's last one: 3 becomes 1 if there are two.
    for (const auto& [tile, i, j, r] : tilePlace)
        if (tile)
            placePreset(tile, {i, j}, std::min<int>(r, std::ssize(tile->rotations) - 1), disableEdit);
    // The filler comes last and is refused wherever a preset already stands in its way.
    for (int i = 0; fill && i < tileMap().lines; ++i)
        for (int j = tileMap().cols - 1; j >= 0; --j)
            placePreset(fill, {i, j}, 0, true);
}

void MapLayer::placePreset(const TileObject* tile, Cell anchor, int r, bool fixed) {
    if (TileObject* o = placeNew(tile, anchor.i, anchor.j, r); o && fixed)
        o->disableEdit();
}
