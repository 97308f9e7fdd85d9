#pragma once

#include "world/TileSystem/TileSize.h"

#include <vector>

class MapLayer;

/// The grid of one castle floor or map area. Its layers are on the nodes below it.
class TileMap : public Component {
public:
    int lines = 0;
    int cols = 0;
    Ref<Node> origin;  ///< Stands at the anchor of cell (0, 0). The map's own node unless given.
    // The margins of `getBounds`, in world units.
    float top = 0, right = 0, left = 0;

    /// The world point of a cell's anchor: the corner where its line and its column begin.
    Vec2 tileToPoint(int i, int j) const;
    /// The world point in the middle of a cell.
    Vec2 cellCentre(int i, int j) const { return blend(tileToPoint(i, j), tileToPoint(i + 1, j + 1), 0.5f); }
    static Vec2 tileToOffset(int i, int j) { return TileSize::getPos(Vec2(j, i)); }
    /// The cell that holds a world point, inside the grid or not.
    Cell pointToTile(Vec2 p) const;
    /// The cell with the nearest anchor; halves go to the even one.
    Cell pointToTileRound(Vec2 p) const;

    bool validTile(int i, int j) const { return i >= 0 && i < lines && j >= 0 && j < cols; }
    Rect getBounds() const;
    bool loaded() const;
    const std::vector<Ref<MapLayer>>& layers() const;

private:
    mutable std::vector<Ref<MapLayer>> layers_;
};
BOOST_DESCRIBE_STRUCT(TileMap, (Component), (lines, cols, origin, top, right, left))
