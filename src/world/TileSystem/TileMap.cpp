/*
 * Converts between cells and world points and gathers the grid's layers. A cell is a line and a
 * column, but the vectors of TileSize are (column, line), so the conversions swap the two.
 */
#include "world/TileSystem/TileMap.h"

#include "engine/scene/Node.h"
#include "world/TileSystem/MapLayer.h"

Vec2 TileMap::tileToPoint(int i, int j) const {
    return (origin ? *origin : node()).worldPosition() + tileToOffset(i, j);
}

Cell TileMap::pointToTile(Vec2 p) const {
    const Vec2 place = TileSize::getIsoPos(p - tileToPoint(0, 0));
    return {floorToInt(place.y), floorToInt(place.x)};
}

Cell TileMap::pointToTileRound(Vec2 p) const {
    const Vec2 place = TileSize::getIsoPos(p - tileToPoint(0, 0));
    return {roundHalfEven(place.y), roundHalfEven(place.x)};
}

Rect TileMap::getBounds() const {
    const Rect grid = Affine{TileSize::width(), TileSize::height(), tileToPoint(0, 0)}.bounds({{0, 0}, {cols, lines}});
    return grid.including(grid.max + Vec2(right, top)).including(grid.min - Vec2(left, 0));
}

bool TileMap::loaded() const {
    return std::ranges::all_of(layers(), [](const MapLayer* layer) { return !layer || layer->loaded(); });
}

const std::vector<Ref<MapLayer>>& TileMap::layers() const {
    // Once it has found a layer, the list stays as it is, and layers added later are not in it.
    if (layers_.empty())
        for (MapLayer* layer : node().findAllBelow<MapLayer>(Search::All))
            layers_.emplace_back(layer);
    return layers_;
}
