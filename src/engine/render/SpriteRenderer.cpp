/*
 * Places a sprite by its node's transform, mirrored by the flips, and answers for bounds, pixels
 * and outlines through that same transform. A tiled box is drawn as one quad a tile, leaving out
 * the tiles beyond the list's clip.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

Affine SpriteRenderer::toWorld() const {
    const Affine& placed = node().toWorld();
    // Negating an axis mirrors about the node's origin, which itself stays put.
    return {flipX ? -placed.xAxis : placed.xAxis, flipY ? -placed.yAxis : placed.yAxis, placed.origin};
}

Rect SpriteRenderer::localBox() const {
    if (isTiled())
        return Rect::around(Vec2(0), tiledSize);
    return sprite ? sprite->worldRect() : Rect();
}

Rect SpriteRenderer::bounds() const {
    return toWorld().bounds(localBox());
}

Color SpriteRenderer::pixelAt(Vec2 worldPoint) const {
    const Vec2 local = toWorld().inversePoint(worldPoint);
    // The sprite is tested too because a tiled box has an area even without one.
    if (!sprite || !localBox().contains(local))
        return {0, 0, 0, 0};
    const Vec2 tiles = (local - localBox().min) / sprite->worldRect().size();
    // The fraction is the place within one tile: 2.25 tiles across reads at 0.25.
    return sprite->pixelAt({std::fmod(tiles.x, 1.f), std::fmod(tiles.y, 1.f)});
}

std::vector<Polygon> SpriteRenderer::worldOutlines() const {
    auto outlines = sprite ? sprite->outlines() : std::vector<Polygon>();
    const Affine placed = toWorld();
    for (Polygon& polygon : outlines)
        for (Vec2& point : polygon)
            point = placed.point(point);
    return outlines;
}

void SpriteRenderer::draw(DrawList& list, const Affine& worldToScreen, const Lighting& lighting) const {
    if (!sprite)
        return;
    const Color tint = color * lighting.on(material);
    if (isTiled())
        drawTiles(list, worldToScreen * toWorld(), tint);
    else
        list.add(sprite.get(), worldToScreen * toWorld(), sprite->worldRect(), tint, material);
}

void SpriteRenderer::drawTiles(DrawList& list, const Affine& toScreen, Color tint) const {
    const Rect area = localBox(), clip = list.clip;
    // All four corners are taken back, since under a rotation any of them may be the outermost.
    const Vec2 first = toScreen.inversePoint(clip.min);
    const Rect seen = Rect{first, first}
                          .including(toScreen.inversePoint(clip.max))
                          .including(toScreen.inversePoint({clip.min.x, clip.max.y}))
                          .including(toScreen.inversePoint({clip.max.x, clip.min.y}))
                          .clippedTo(area);
    if (seen.isEmpty())
        return;
    const Vec2 tile = sprite->worldRect().size();
    const Vec2 from = (seen.min - area.min) / tile, to = (seen.max - area.min) / tile;
    for (int row = floorToInt(from.y); row < ceilToInt(to.y); ++row) {
        for (int column = floorToInt(from.x); column < ceilToInt(to.x); ++column) {
            const Vec2 corner = area.min + Vec2(column, row) * tile;
            // Tiles start at the box's lower left, so the last may be cut: with tiles 2 wide, a
            // box 5 wide ends in one 1 wide that shows half the picture.
            const Rect box = Rect{corner, corner + tile}.clippedTo(area);
            list.add(sprite.get(), toScreen, box, tint, material, {Vec2(0), box.size() / tile});
        }
    }
}
