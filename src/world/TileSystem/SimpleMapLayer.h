#pragma once

#include "world/TileSystem/MapLayer.h"

/// A layer of one single-cell object a cell, all drawn at one depth.
class SimpleMapLayer : public MapLayer {
public:
    /// Cells that start out occupied, by one invisible object between them. Plain ground costs no more than this.
    std::vector<Cell> marked;

    /// Whether the cell is inside the grid and empty.
    bool canPlace(int i, int j) const { return tileMap().validTile(i, j) && !getObject(i, j); }

    using MapLayer::objectInside;
    using MapLayer::validObject;
    bool validObject(const TileObject* o, int i, int j, int) const override { return o && canPlace(i, j); }
    bool objectInside(const TileObject* o, int i, int j, int) const override { return o && tileMap().validTile(i, j); }

    void placeObject(TileObject* o, int i, int j, int r) override;
    void removeObject(TileObject* o) override;
    void moveObject(TileObject* o, int i, int j) override;
    void rotateObject(TileObject* o) override;

private:
    void prepareGround() override;
    void position(TileObject& o) override;
};
BOOST_DESCRIBE_STRUCT(SimpleMapLayer, (MapLayer), (marked))
