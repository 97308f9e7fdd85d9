#include "engine/render/Batcher.h"

#include "engine/render/Screen.h"

namespace {

constexpr int coarsestLevel = 6;
/// Shrinking by more than this would skip pixels of the picture, so the next level is taken.
constexpr float mostTexelsPerPixel = 1.8f;
/// Layout units of outline for each unit of a material's border size.
constexpr float borderWidth = 3;
constexpr int borderCopies = 12;
/// The share of the screen from which an opaque quad is worth an unblended draw call of its own.
constexpr float backdropShare = 0.125f;

float squared(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

/// Goes by the less shrunken side, so that a squeezed strip of a nine-slice image stays sharp.
int levelFor(Vec2 texels, const Affine& shape) {
    float squaredRatio =
        std::min(texels.x * texels.x / squared(shape.xAxis), texels.y * texels.y / squared(shape.yAxis));
    int level = 0;
    for (; squaredRatio > mostTexelsPerPixel * mostTexelsPerPixel && level < coarsestLevel; squaredRatio /= 4)
        ++level;
    return level;
}

Affine inPixels(const Affine& shape, float pixelsPerUnit) {
    return {shape.xAxis * pixelsPerUnit, shape.yAxis * pixelsPerUnit, shape.origin * pixelsPerUnit};
}

Pixel premultiplied(Color color) {
    const float alpha = clamp01(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, where adding a half rounds right
    const auto channel = [alpha](float value) { return std::uint8_t(clamp01(value) * alpha + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

Shading shadingOf(const Material& material) {
    return {material.overColor.a > 0 ? material.overColor : Shading().overColor, clamp01(material.grey)};
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.clippedTo(inner) == inner;
}

bool isUpright(const Affine& shape) {
    return shape.xAxis.y == 0 && shape.yAxis.x == 0;
}

void append(Pass& pass, const Batch::State& state, const Affine& shape, const Rect& uv, Pixel color) {
    if (pass.batches.empty() || pass.batches.back().state != state || pass.batches.back().quadCount == Batch::maxQuads)
        pass.batches.push_back({state});
    ++pass.batches.back().quadCount;
    pass.vertices.push_back({shape.origin, uv.min, color});
    pass.vertices.push_back({shape.origin + shape.xAxis, {uv.max.x, uv.min.y}, color});
    pass.vertices.push_back({shape.origin + shape.xAxis + shape.yAxis, uv.max, color});
    pass.vertices.push_back({shape.origin + shape.yAxis, {uv.min.x, uv.max.y}, color});
}

/// Silhouettes in a ring make an outline that never samples outside the picture's place on its page.
void appendBorder(Pass& pass, Batch::State state, const Affine& shape, const Rect& uv, Color color, float width) {
    state.shading = {.silhouette = true};
    for (int copy = 0; copy < borderCopies; ++copy) {
        const float angle = radiansPerDegree * 360 * copy / borderCopies;
        const Vec2 offset = width * Vec2(std::cos(angle), std::sin(angle));
        append(pass, state, {shape.xAxis, shape.yAxis, shape.origin + offset}, uv, premultiplied(color));
    }
}

/// Has an opaque quad drawn unblended if it is large, and drops what was to be drawn if it hides the whole screen,
/// which it tells.
bool exploitOpacity(Pass& pass, Batch::State& state, const Affine& shape) {
    const Rect screen{Vec2(0), pass.pixelSize};
    const Rect seen = boundsOfShape(shape).clippedTo(state.clip);
    state.blends = seen.width() * seen.height() < backdropShare * screen.width() * screen.height();
    if (!isUpright(shape) || !covers(seen.grownBy(Vec2(0.25f)), screen))
        return false;
    pass.vertices.clear();
    pass.batches.clear();
    return true;
}

}  // namespace

bool Batcher::hidesScreen(const Quad& quad, const Rect& screen) const {
    return cover && (quad.picture ? quad.picture : &white) == cover && quad.color.a >= 1 && isUpright(quad.shape) &&
           covers(boundsOfShape(quad.shape).clippedTo(quad.clip).grownBy(Vec2(0.25f)), screen);
}

Bitmap Batcher::White::render(int) const {
    Bitmap bitmap(1, 1);
    bitmap.at(0, 0) = {255, 255, 255, 255};
    return bitmap;
}

void Batcher::batch(const DrawList& list, Pass& pass) {
    pass.pixelSize = Screen::current().pixelSize();
    pass.vertices.clear();
    pass.batches.clear();
    cover = nullptr;
    const float pixelsPerUnit = Screen::current().pixelsPerUnit();
    for (const Quad& quad : list.quads())
        add(quad, pixelsPerUnit, pass);
    for (const Quad& quad : list.upcoming()) {
        const Vec2 texels = quad.picture->pixelSize() * quad.uv.size();
        atlas.prepare(*quad.picture, levelFor(texels, inPixels(quad.shape, pixelsPerUnit)));
    }
    for (const Quad& quad : list.behind()) {
        const Vec2 texels = quad.picture->pixelSize() * quad.uv.size();
        atlas.keep(*quad.picture, levelFor(texels, inPixels(quad.shape, pixelsPerUnit)));
    }
}

void Batcher::add(const Quad& quad, float pixelsPerUnit, Pass& pass) {
    const Affine whole = inPixels(quad.shape, pixelsPerUnit);
    const Picture& picture = quad.picture ? *quad.picture : white;
    const Vec2 span = quad.uv.size();
    const Atlas::Entry& entry = atlas.find(picture, levelFor(picture.pixelSize() * span, whole));
    const Rect part = quad.uv.clippedTo(entry.ink);
    if (part.isEmpty())
        return;

    const Affine shape = whole * shapeOf({(part.min - quad.uv.min) / span, (part.max - quad.uv.min) / span});
    const Rect uv{entry.uvOrigin + part.min * entry.uvSize, entry.uvOrigin + part.max * entry.uvSize};
    const Material& material = quad.material;
    Batch::State state{
        entry.texture, shadingOf(material), {quad.clip.min * pixelsPerUnit, quad.clip.max * pixelsPerUnit}};

    // An outline that eases out never quite reaches zero.
    if (const float width = material.borderSize * borderWidth * pixelsPerUnit; width > 0.1f)
        appendBorder(pass, state, shape, uv, material.borderColor * Color().withAlpha(quad.color.a), width);
    if (entry.isOpaque && quad.color.a >= 1 && exploitOpacity(pass, state, shape))
        cover = &picture;
    append(pass, state, shape, uv, premultiplied(quad.color));
}
