#include "engine/backend/Surface.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace {

/// Of a picture's rows converted and halved at once when a coarser level is wanted: few enough for the heap to reuse.
constexpr std::size_t bandBytes = 64 << 10;

Pixel* rowOf(SDL_Surface& surface, int yFromBottom) {
    return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) +
                                    std::ptrdiff_t(surface.h - 1 - yFromBottom) * surface.pitch);
}

Pixel premultiplied(Pixel pixel) {
    if (pixel.a == 255)
        return pixel;
    const auto scale = [&](int channel) -> std::uint8_t { return (channel * pixel.a + 127) / 255; };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel straightened(Pixel pixel) {
    const auto scale = [&](int channel) -> std::uint8_t {
        return std::min(255, channel * 255 / std::max<int>(pixel.a, 1));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Surface own(SDL_Surface* surface) {
    if (!surface)
        throw std::bad_alloc();
    return Surface(surface);
}

/// The surface's rows as they stand, from `first` counted from the bottom: its pixels, its palette and its colour key.
Surface rowsOf(SDL_Surface& surface, int first, int count) {
    Surface rows = own(SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<char*>(surface.pixels) + std::ptrdiff_t(surface.h - first - count) * surface.pitch, surface.w,
        count, surface.format->BitsPerPixel, surface.pitch, surface.format->format));
    if (surface.format->palette)
        SDL_SetSurfacePalette(rows.get(), surface.format->palette);
    // Asked first, since a surface without a key would set SDL's error, which is kept for each thread: pictures are
    // converted on worker threads that SDL does not clean up after.
    if (Uint32 key = 0; SDL_HasColorKey(&surface) && SDL_GetColorKey(&surface, &key) == 0)
        SDL_SetColorKey(rows.get(), SDL_TRUE, key);
    return rows;
}

/// Writes `count` rows from `first`, counted from the bottom, to `out` as premultiplied pixels, bottom row first.
void premultiply(SDL_Surface& surface, int first, int count, Pixel* out) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        const Surface converted =
            own(SDL_ConvertSurfaceFormat(rowsOf(surface, first, count).get(), SDL_PIXELFORMAT_RGBA32, 0));
        premultiply(*converted, 0, count, out);
        return;
    }
    for (int y = 0; y < count; ++y, out += surface.w)
        std::transform(rowOf(surface, first + y), rowOf(surface, first + y) + surface.w, out, premultiplied);
}

}  // namespace

Bitmap toBitmap(SDL_Surface& surface, int level) {
    const int step = 1 << level;
    Bitmap bitmap((surface.w + step - 1) / step, (surface.h + step - 1) / step);
    if (level == 0 && surface.format->format == SDL_PIXELFORMAT_RGBA32) {
        premultiply(surface, 0, surface.h, bitmap.pixels.data());
        return bitmap;
    }
    // A whole number of the level's rows, so that only the last band reaches the edge that halving repeats.
    const int bandRows = step * std::max<int>(1, bandBytes / (std::size_t(surface.w) * sizeof(Pixel)) / step);
    Bitmap band;
    for (int first = 0; first < surface.h; first += bandRows) {
        const int rows = std::min(bandRows, surface.h - first);
        if (level == 0) {
            premultiply(surface, first, rows, &bitmap.at(0, first));
            continue;
        }
        band = Bitmap(surface.w, rows);
        premultiply(surface, first, rows, band.pixels.data());
        for (int halving = 0; halving < level; ++halving)
            band = band.halved();
        std::ranges::copy(band.pixels, &bitmap.at(0, first / step));
    }
    return bitmap;
}

Surface toSurface(const Bitmap& bitmap) {
    Surface surface = own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < bitmap.height; ++y)
        std::transform(&bitmap.at(0, y), &bitmap.at(0, y) + bitmap.width, rowOf(*surface, y), straightened);
    return surface;
}
