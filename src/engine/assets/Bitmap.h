#pragma once

#include <cstdint>
#include <vector>

/// Red, green and blue are premultiplied by alpha, so that filtering leaves no dark fringe.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Whole pixels, from the bottom left.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelBox&) const = default;
};

/// An image in memory. Row 0 is the bottom one, since y grows upward everywhere.
struct Bitmap {
    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    bool isEmpty() const { return pixels.empty(); }
    bool isOpaque() const;

    /// The smallest box outside which all is transparent; of no size when everything is.
    PixelBox inkBox() const;
    /// What lies beyond an edge repeats that edge.
    Bitmap cropped(PixelBox box) const;
    /// Each pixel is the mean of four. An odd size rounds up.
    Bitmap halved() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
