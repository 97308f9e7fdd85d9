/*
 * Measures the alpha of an image in memory and makes cut or shrunken copies of it. None of these
 * methods changes the bitmap itself, and `halved` can be applied again to its own result for
 * smaller levels.
 */
#include "engine/assets/Bitmap.h"

#include <algorithm>

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

PixelBox Bitmap::inkBox() const {
    // The bounds start inside out, so the first row with ink sets them all. A row with ink at x 1
    // and 2 gives `first` 1 and `end` 3, a width of 2.
    int left = width, right = 0, bottom = height, top = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0, end = width;
        while (first < end && at(first, y).a == 0)
            ++first;
        while (first < end && at(end - 1, y).a == 0)
            --end;
        if (first == end)
            continue;
        left = std::min(left, first);
        right = std::max(right, end);
        bottom = std::min(bottom, y);
        top = y + 1;
    }
    return top == 0 ? PixelBox{} : PixelBox{left, bottom, right - left, top - bottom};
}

Bitmap Bitmap::cropped(PixelBox box) const {
    Bitmap result(box.width, box.height);
    // Row by row: a backdrop's crop is megabytes, and runs in the frame that first shows it.
    const int before = std::clamp(-box.x, 0, box.width);
    // Columns from `before` to `after` come from the image. For a width of 10 and a box at -2 that
    // is 15 wide, these are 2 and 12: two repeats, ten copied, three repeats.
    const int after = std::clamp(width - box.x, before, box.width);
    for (int y = 0; y < box.height; ++y) {
        const Pixel* row = &at(0, std::clamp(box.y + y, 0, height - 1));
        Pixel* out = &result.at(0, y);
        std::fill(out, out + before, row[0]);
        if (after > before)
            std::copy(row + box.x + before, row + box.x + after, out + before);
        std::fill(out + after, out + box.width, row[width - 1]);
    }
    return result;
}

Bitmap Bitmap::halved() const {
    Bitmap result((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < result.height; ++y) {
        const Pixel* lower = &at(0, 2 * y);
        const Pixel* upper = &at(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < result.width; ++x) {
            // In a width of 5 the last column, 4, is paired with itself.
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) -> std::uint8_t {
                return (lower[left].*channel + lower[right].*channel + upper[left].*channel + upper[right].*channel +
                        2) /
                       4;
            };
            result.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return result;
}
