#pragma once

#include "world/TileSystem/TileSize.h"

#include <vector>

/// What the draw order needs to know of an object.
struct Silhouette {
    std::vector<Cell> cells;  ///< Inside the grid, and in no other silhouette.
    int height = 1;
};

/// The solver gives up after this many objects, which keeps a layer within its 999 sorting orders.
constexpr int mostOrdered = 251;

/// Indices into `objects`, back to front: each comes after all that it may hide, and otherwise as early as it is
/// listed. Those that hide one another in a ring, and those past `mostOrdered`, are left out. `columnBehind` is as in
/// TileSize.
std::vector<int> solveDrawOrder(const std::vector<Silhouette>& objects, int lines, int cols, int columnBehind);
