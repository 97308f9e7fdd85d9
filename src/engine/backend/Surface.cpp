#include "engine/backend/Surface.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace {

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

}  // namespace

Bitmap toBitmap(SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32)
        return toBitmap(*own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0)));
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < bitmap.height; ++y)
        std::transform(rowOf(surface, y), rowOf(surface, y) + bitmap.width, &bitmap.at(0, y), premultiplied);
    return bitmap;
}

Surface toSurface(const Bitmap& bitmap) {
    Surface surface = own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < bitmap.height; ++y)
        std::transform(&bitmap.at(0, y), &bitmap.at(0, y) + bitmap.width, rowOf(*surface, y), straightened);
    return surface;
}
