/*
 * Packs boxes first-fit: a request tries the shelves of its rounded height, then opens a new shelf
 * in the lowest gap that holds one. Gaps are not stored but found by walking shelves and boxes in
 * order, so both lists must stay sorted.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace {

/// Rounds up by at most a quarter, so that pictures of nearly one height share a shelf.
int shelfHeightFor(int height) {
    // A height of 100 gives steps of 16 and so a shelf of 112.
    const int step = std::max<int>(8, std::bit_floor(unsigned(height)) / 4);
    return (height + step - 1) / step * step;
}

}  // namespace

std::optional<PixelBox> ShelfPacker::take(int width, int height) {
    const int shelfHeight = shelfHeightFor(height);
    for (Shelf& shelf : shelves)
        if (shelf.height == shelfHeight)
            if (const auto box = takeFrom(shelf, width, height))
                return box;

    int y = 0;
    auto above = shelves.begin();
    for (; above != shelves.end() && above->y - y < shelfHeight; ++above)
        y = above->y + above->height;
    if (y + shelfHeight > side || width > side)
        return std::nullopt;
    // This finds room, as the width fits an empty shelf, so no empty shelf is left behind.
    return takeFrom(*shelves.insert(above, {y, shelfHeight, {}}), width, height);
}

std::optional<PixelBox> ShelfPacker::takeFrom(Shelf& shelf, int width, int height) {
    int x = 0;
    auto next = shelf.boxes.begin();
    for (; next != shelf.boxes.end() && next->x - x < width; ++next)
        x = next->x + next->width;
    if (x + width > side)
        return std::nullopt;
    coveredArea += std::int64_t(width) * height;
    return *shelf.boxes.insert(next, {x, shelf.y, width, height});
}

void ShelfPacker::giveBack(const PixelBox& box) {
    const auto shelf = std::ranges::find(shelves, box.y, &Shelf::y);
    if (std::erase(shelf->boxes, box) > 0)
        coveredArea -= std::int64_t(box.width) * box.height;
    // Frees the row for shelves of other heights.
    if (shelf->boxes.empty())
        shelves.erase(shelf);
}
