/*
 * Checks that a picture reduced while it is converted equals, byte for byte, the same picture
 * converted whole and halved afterwards. Repeatable noise in several pixel formats goes through
 * both ways, first from memory and then from a PNG file written to a temporary folder. A second
 * test takes the real sprites that have a half-size file and checks that their first level is that
 * file's picture.
 */
#include "engine/assets/SpriteLibrary.h"
#include "engine/backend/Png.h"
#include "engine/backend/Surface.h"
#include "engine/content/ResourceIndex.h"
#include "tests/support/TemporaryFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

struct Case {
    const char* name;
    SDL_PixelFormatEnum format;
    int width, height;
    bool hasColourKey = false;
};

/// Noise, with alpha at both ends often, so that premultiplying and halving meet every kind of pixel.
Surface noise(const Case& given) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, given.width, given.height, 32, given.format));
    std::uint32_t state = 12345;
    // The state wraps at 32 bits and its top eight are used, giving 0 to 255, because the low bits
    // of such a generator repeat after a short run. The fixed start makes a failure come back on
    // each run.
    const auto next = [&] { return (state = state * 1664525 + 1013904223) >> 24; };
    if (SDL_Palette* palette = surface->format->palette) {
        // Every third colour is fully transparent. The values in braces are evaluated from left to
        // right, so the palette does not depend on the compiler.
        for (int index = 0; index < palette->ncolors; ++index)
            palette->colors[index] = {Uint8(next()), Uint8(next()), Uint8(next()), Uint8(index % 3 == 0 ? 0 : next())};
    }
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        // Runs over bytes, not pixels, and leaves out the padding that pitch may add to a row: 301
        // pixels of RGB24 fill 903 bytes.
        for (int x = 0; x < surface->w * surface->format->BytesPerPixel; ++x) {
            const std::uint32_t value = next();
            bytes[y * surface->pitch + x] = value < 40 ? 0 : value > 215 ? 255 : value;
        }
    }
    // Black only occurs often enough to serve as the key because values below 40 became 0: about
    // 0.4% of the pixels have all three bytes at 0, some thirty of the 65 x 131.
    if (given.hasColourKey)
        SDL_SetColorKey(surface.get(), SDL_TRUE, SDL_MapRGB(surface->format, 0, 0, 0));
    return surface;
}

/// The picture converted whole and then halved, as pictures were before they were halved as they were converted.
Bitmap wholeThenHalved(SDL_Surface& surface, int level) {
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap = toBitmap(*rgba);
    for (int halving = 0; halving < level; ++halving)
        bitmap = bitmap.halved();
    return bitmap;
}

// The sizes are compared first, since the loop indexes both pictures by the expected one's length.
// It stops at the first difference, so a wrong picture gives one failure instead of thousands.
void expectSame(const Bitmap& expected, const Bitmap& actual, const std::string& what) {
    ASSERT_EQ(actual.width, expected.width) << what;
    ASSERT_EQ(actual.height, expected.height) << what;
    for (std::size_t index = 0; index < expected.pixels.size(); ++index) {
        if (std::memcmp(&expected.pixels[index], &actual.pixels[index], sizeof(Pixel)) != 0) {
            ADD_FAILURE() << what << ": first differs at " << index % expected.width << ", " << index / expected.width;
            return;
        }
    }
}

}  // namespace

// Large enough that a level is made in several bands of rows, the last of them of an odd height.
TEST(PictureFile, ALevelMadeAsItIsConvertedIsTheWholePictureHalved) {
    const TemporaryFolder folder;
    const Case cases[] = {
        {"straight alpha", SDL_PIXELFORMAT_RGBA32, 301, 203},
        {"opaque", SDL_PIXELFORMAT_RGB24, 301, 203},
        {"alpha in another order", SDL_PIXELFORMAT_ARGB8888, 7, 5},
        {"a palette with alpha", SDL_PIXELFORMAT_INDEX8, 129, 67},
        {"a colour key", SDL_PIXELFORMAT_RGB24, 65, 131, true},
        {"one column", SDL_PIXELFORMAT_RGB24, 1, 150},
    };
    for (const Case& given : cases) {
        const Surface surface = noise(given);
        const std::string file = folder.path / (std::string(given.name) + ".png");
        ASSERT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0) << IMG_GetError();
        // Saving may change the pixel format, so what is loaded from the file is measured against
        // the file's own decoding, not against the noise.
        const Surface decoded(IMG_Load(file.c_str()));
        ASSERT_TRUE(decoded);
        for (int level = 0; level <= 3; ++level) {
            const std::string what = std::string(given.name) + " at level " + std::to_string(level);
            expectSame(wholeThenHalved(*surface, level), toBitmap(*surface, level), what);
            const auto loaded = loadPng(file, level);
            ASSERT_TRUE(loaded) << what;
            expectSame(wholeThenHalved(*decoded, level), *loaded, what + " from its file");
        }
    }
}

TEST(PictureFile, ALargeDrawingIsReadFromItsHalfSizeFileForTheCoarserLevels) {
    const ResourceIndex index = ResourceIndex::ofThisBuild();
    const SpriteLibrary library(index);
    const std::vector<std::string> names = index.names(ResourceKind::HalfSprite);
    // Without this, an index with no half-size files would pass the test with nothing compared.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const SpriteRef sprite = library.find(name);
        const std::optional<Bitmap> half = loadPng(*index.find(ResourceKind::HalfSprite, name));
        ASSERT_TRUE(sprite && half) << name;
        // The atlas lays a level over the full size halved, so a file of any other size would stretch the picture.
        EXPECT_EQ(half->width, int(sprite->pixelSize().x) / 2) << name;
        EXPECT_EQ(half->height, int(sprite->pixelSize().y) / 2) << name;
        // Equal pixels show that level 1 comes from the half-size file; the full drawing scaled
        // down would hardly match it exactly.
        expectSame(*half, sprite->render(1), name);
    }
}
