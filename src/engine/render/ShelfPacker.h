#pragma once

#include "engine/assets/Bitmap.h"

#include <optional>

/// Hands out boxes within a square, in rows of like height, and takes them back for reuse.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side(side) {}

    /// None when there is no room.
    std::optional<PixelBox> take(int width, int height);
    void giveBack(const PixelBox& box);
    bool isEmpty() const { return shelves.empty(); }
    /// The share of the square that boxes cover.
    float fullness() const { return float(coveredArea) / (float(side) * float(side)); }

private:
    struct Shelf {
        int y;
        int height;
        std::vector<PixelBox> boxes;  ///< From left to right.
    };

    std::optional<PixelBox> takeFrom(Shelf& shelf, int width, int height);

    int side;
    std::int64_t coveredArea = 0;
    std::vector<Shelf> shelves;  ///< From bottom to top; none is empty.
};
