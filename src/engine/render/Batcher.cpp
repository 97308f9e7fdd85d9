#include "engine/render/Batcher.h"

#include "engine/render/Screen.h"

#include <array>

namespace {

constexpr int coarsestLevel = 6;
/// Shrinking by more than this would skip pixels of the picture, so the next level is taken.
constexpr float mostTexelsPerPixel = 1.8f;
/// Layout units of outline for each unit of a material's border size.
constexpr float borderWidth = 3;
constexpr int borderCopies = 12;
/// The share of the screen from which an opaque quad is worth an unblended draw call of its own.
constexpr float backdropShare = 0.125f;
/// A quad joins an earlier draw call of its state only so many calls back, which bounds the search.
constexpr int groupsLookedBack = 24;
/// The quads of a call that are compared one by one with a quad that would pass it; a larger call that it overlaps at
/// all is not passed.
constexpr int quadsComparedInAGroup = 64;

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

/// Has an opaque quad drawn unblended if it is large, and tells whether it hides the whole screen.
bool exploitOpacity(const Pass& pass, Batch::State& state, const Affine& shape) {
    const Rect screen{Vec2(0), pass.pixelSize};
    const Rect seen = boundsOfShape(shape).clippedTo(state.clip);
    state.blends = seen.width() * seen.height() < backdropShare * screen.width() * screen.height();
    return isUpright(shape) && covers(seen.grownBy(Vec2(0.25f)), screen);
}

/// Round the pixels that the corners enclose within the clip, as the painter gets them. The painter rounds the clip to
/// whole pixels, so it is taken outward here.
Rect paintedBounds(const std::array<Vertex, 4>& corners, const Rect& clip) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners)
        bounds = bounds.including(corner.position);
    return bounds.clippedTo(
        {{std::floor(clip.min.x), std::floor(clip.min.y)}, {std::ceil(clip.max.x), std::ceil(clip.max.y)}});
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
    clear(pass);
    cover = nullptr;
    const float pixelsPerUnit = Screen::current().pixelsPerUnit();
    const std::vector<Quad>& quads = list.quads();
    bool isAhead = false;
    for (auto quad = quads.begin(); quad != quads.end(); ++quad) {
        add(*quad, pixelsPerUnit, pass);
        // A frame that shows a picture which nobody foresaw, as the first of a menu after a while away does, often
        // shows several: the rest are handed to the workers, which decode them side by side while this one waits.
        if (!isAhead && atlas.hasDecodedHere()) {
            isAhead = true;
            for (auto next = std::next(quad); next != quads.end(); ++next)
                if (next->picture)
                    atlas.prepare(*next->picture, levelOf(*next, pixelsPerUnit));
        }
    }
    drawGroups(pass);
    for (const Quad& quad : list.upcoming())
        atlas.prepare(*quad.picture, levelOf(quad, pixelsPerUnit));
    for (const Quad& quad : list.behind())
        atlas.keep(*quad.picture, levelOf(quad, pixelsPerUnit));
}

int Batcher::levelOf(const Quad& quad, float pixelsPerUnit) {
    return levelFor(quad.picture->pixelSize() * quad.uv.size(), inPixels(quad.shape, pixelsPerUnit));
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
        appendBorder(state, shape, uv, material.borderColor * Color().withAlpha(quad.color.a), width, pass);
    if (entry.isOpaque && quad.color.a >= 1 && exploitOpacity(pass, state, shape)) {
        clear(pass);
        cover = &picture;
    }
    append(state, shape, uv, premultiplied(quad.color), pass);
}

void Batcher::append(const Batch::State& state, const Affine& shape, const Rect& uv, Pixel color, Pass& pass) {
    const std::array<Vertex, 4> corners{{{shape.origin, uv.min, color},
                                         {shape.origin + shape.xAxis, {uv.max.x, uv.min.y}, color},
                                         {shape.origin + shape.xAxis + shape.yAxis, uv.max, color},
                                         {shape.origin + shape.yAxis, {uv.min.x, uv.max.y}, color}}};
    const Rect bounds = paintedBounds(corners, state.clip);
    int group = groupFor(state, bounds);
    if (group < 0) {
        group = int(groups.size());
        groups.push_back({state, 0, -1, bounds});
    }
    Group& joined = groups[group];
    placed.push_back({bounds, joined.lastQuad, group});
    joined.lastQuad = int(placed.size()) - 1;
    ++joined.quadCount;
    joined.bounds = joined.bounds.including(bounds.min).including(bounds.max);
    pass.vertices.insert(pass.vertices.end(), corners.begin(), corners.end());
}

/// Silhouettes in a ring make an outline that never samples outside the picture's place on its page.
void Batcher::appendBorder(Batch::State state, const Affine& shape, const Rect& uv, Color color, float width,
                           Pass& pass) {
    state.shading = {.silhouette = true};
    for (int copy = 0; copy < borderCopies; ++copy) {
        const float angle = radiansPerDegree * 360 * copy / borderCopies;
        const Vec2 offset = width * Vec2(std::cos(angle), std::sin(angle));
        append(state, {shape.xAxis, shape.yAxis, shape.origin + offset}, uv, premultiplied(color), pass);
    }
}

int Batcher::groupFor(const Batch::State& state, const Rect& bounds) const {
    const int oldest = std::max(int(groups.size()) - groupsLookedBack, 0);
    for (int group = int(groups.size()) - 1; group >= oldest; --group) {
        if (groups[group].state == state)
            return groups[group].quadCount < Batch::maxQuads ? group : -1;
        if (overlaps(groups[group], bounds))
            return -1;
    }
    return -1;
}

bool Batcher::overlaps(const Group& group, const Rect& bounds) const {
    if (!group.bounds.overlaps(bounds))
        return false;
    if (group.quadCount > quadsComparedInAGroup)
        return true;
    for (int quad = group.lastQuad; quad >= 0; quad = placed[quad].previousInGroup)
        if (placed[quad].bounds.overlaps(bounds))
            return true;
    return false;
}

void Batcher::drawGroups(Pass& pass) {
    for (const Group& group : groups)
        pass.batches.push_back({group.state, group.quadCount});
    if (std::ranges::is_sorted(placed, {}, &Placed::group))
        return;
    // Each group's quads go where its batch begins, in the order in which they came.
    std::vector<int> next(groups.size(), 0);
    for (std::size_t group = 1; group < groups.size(); ++group)
        next[group] = next[group - 1] + groups[group - 1].quadCount;
    ordered.resize(pass.vertices.size());
    for (std::size_t quad = 0; quad < placed.size(); ++quad)
        std::copy_n(&pass.vertices[4 * quad], 4, &ordered[4 * std::size_t(next[placed[quad].group]++)]);
    std::swap(pass.vertices, ordered);
}

void Batcher::clear(Pass& pass) {
    pass.vertices.clear();
    pass.batches.clear();
    groups.clear();
    placed.clear();
}
