/*
 * Loads a sprite's pixels when they are needed and derives its colours and outlines from them.
 * `pixels` keeps the full-size bitmap, while `render` decodes a level without keeping it unless
 * that fails or a bitmap is already held. SpriteLibrary shares `bitmap` and `wasRead`, and takes
 * away a bitmap unread since its last sweep, so a reference from `pixels` must not be kept.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/SpriteLibrary.h"
#include "engine/backend/Png.h"
#include "engine/content/Content.h"
#include "support/Log.h"

namespace {

/// The zoom at which the build renders the drawings.
constexpr float pixelsPerUnit = 2;
/// Outlines are traced on a grid of four units, which is far finer than a finger.
constexpr int outlineLevel = 3;

}  // namespace

std::optional<Bitmap> SpriteFiles::decode(int level) const {
    // The half-size file already counts as one halving, so level 3 halves it only twice more.
    return readsHalf(level) ? loadPng(half, level - 1) : loadPng(full, level);
}

Sprite::Sprite(std::string name, SpriteFiles files, Vec2 size, Vec2 pivot, Insets border)
    : Picture(size * pixelsPerUnit), name(std::move(name)), size(size), pivot(pivot), border(border),
      files(std::move(files)) {}

const Bitmap& Sprite::pixels() const {
    wasRead = true;
    if (!bitmap) {
        bitmap = loadPng(files.full);
        if (!bitmap) {
            Log::error("cannot read {}", files.full);
            // One transparent pixel keeps callers working, and the error is not logged again while
            // it is held.
            bitmap = Bitmap(1, 1);
        }
    }
    return *bitmap;
}

Bitmap Sprite::render(int level) const {
    if (bitmap)
        return reduced(pixels(), level);
    std::optional<Bitmap> decoded = files.decode(level);
    return decoded ? std::move(*decoded) : reduced(pixels(), level);
}

Color Sprite::pixelAt(Vec2 fraction) const {
    if (!Rect{Vec2(0), Vec2(1)}.contains(fraction))
        return {0, 0, 0, 0};
    const Bitmap& image = pixels();
    const Pixel pixel = image.at(int(double(fraction.x) * image.width), int(double(fraction.y) * image.height));
    // Undoes the premultiplying: red 64 at alpha 128 gives 0.5. The floor of 1 avoids dividing by
    // zero.
    const float alpha = std::max<float>(pixel.a, 1);
    return {pixel.r / alpha, pixel.g / alpha, pixel.b / alpha, pixel.a / 255.f};
}

const std::vector<Polygon>& Sprite::outlines() const {
    if (!outlines_) {
        outlines_ = traceOutlines(render(outlineLevel));
        // One traced pixel spans 8 full-size pixels, so 4 units, or 1/32 of a world unit.
        const float cell = (1 << outlineLevel) / pixelsPerUnit / unitsPerWorldUnit;
        for (Polygon& polygon : *outlines_)
            for (Vec2& point : polygon)
                point = worldRect().min + point * cell;
    }
    return *outlines_;
}

SpriteRef SpriteRef::find(std::string_view name) {
    return Content::current().sprites().find(name);
}

// Null clears the value; a wrong kind of source or an unknown name leaves it as it was.
void readValue(Reader& reader, const Source& source, SpriteRef& value) {
    if (source.isNull())
        value = {};
    else if (!reader.expect(source.isScalar(), source, "a sprite's name"))
        return;
    else if (const SpriteRef sprite = SpriteRef::find(source.text))
        value = sprite;
    else
        reader.error(source, "no sprite \"" + source.text + '"');
}
