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

private:
    struct Shelf {
        int y;
        int height;
        std::vector<PixelBox> boxes;  ///< From left to right.
    };

    std::optional<PixelBox> takeFrom(Shelf& shelf, int width, int height) const;

    int side;
    std::vector<Shelf> shelves;  ///< From bottom to top; none is empty.
};
