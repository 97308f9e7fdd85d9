/*
 * Paints pictures into their node's rectangle. `Image::paint` picks a layout by mode and sprite,
 * and each layout ends in `paintPiece`, which applies `fill` and adds to the draw list.
 */
#include "engine/widgets/Image.h"

#include "engine/render/DrawList.h"

namespace {

Rect fitted(Vec2 size, const Rect& box) {
    // The tighter axis decides: 200 by 100 in a box of 100 by 100 scales by 0.5 to 100 by 50,
    // centred.
    return Rect::around(box.centre(), size * std::min(box.width() / size.x, box.height() / size.y));
}

}  // namespace

void Image::setNativeSize() {
    if (sprite)
        node().setRectSize(sprite->size);
}

void Image::paint(const Brush& brush) const {
    if (mode == ImageMode::KeepAspect) {
        if (sprite)
            paintPiece(brush, fitted(sprite->size, node().rect()), DrawList::wholePicture);
    } else if (sprite && mode == ImageMode::Tiled) {
        paintTiles(brush);
    } else if (sprite && sprite->border != Insets{}) {
        paintSlices(brush);
    } else {
        // Also reached without a sprite, in `Tiled` mode too, for a box of plain colour.
        paintPiece(brush, node().rect(), DrawList::wholePicture);
    }
}

void Image::paintSlices(const Brush& brush) const {
    const Rect outer = node().rect();
    const Insets& border = sprite->border;
    // Borders that do not fit shrink both ways alike, so that round corners stay round.
    float scale = artScale;
    // Borders totalling 40 across a width of 20 bring the scale down to 0.5. An axis without
    // borders is skipped, as it would divide by zero.
    for (const int axis : {0, 1})
        if (border.total()[axis] > 0)
            scale = std::min(scale, outer.size()[axis] / border.total()[axis]);

    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    const Vec2 cuts[] = {outer.min, outer.min + low * scale, outer.max - high * scale, outer.max};
    const Vec2 uvs[] = {Vec2(0), low / sprite->size, 1.f - high / sprite->size, Vec2(1)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            paintPiece(brush, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                       {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
}

void Image::paintTiles(const Brush& brush) const {
    const Rect& area = node().rect();
    const Vec2 tile = sprite->size * artScale;
    // Tiles of size 0 would never advance the loops below, and tiny ones would take very many
    // rounds.
    if (tile.x < 1 || tile.y < 1)
        return;
    for (float y = area.min.y; y < area.max.y; y += tile.y)
        for (float x = area.min.x; x < area.max.x; x += tile.x)
            paintPiece(brush, {{x, y}, Vec2(x, y) + tile}, DrawList::wholePicture);
}

void Image::paintPiece(const Brush& brush, const Rect& box, const Rect& uv) const {
    Rect filled = node().rect();
    // Only the right edge moves: a fill of 0.25 on a width of 200 takes off 150 and leaves 50.
    filled.max.x -= filled.width() * (1 - clamp01(fill));
    const Rect shown = box.clippedTo(filled);
    if (shown.isEmpty())
        return;
    // Maps a point of the box to its place in the picture, so that clipping cuts the picture off
    // instead of squeezing it.
    const auto uvAt = [&](Vec2 point) { return uv.min + (point - box.min) / box.size() * uv.size(); };
    brush.list.add(sprite.get(), brush.toScreen, shown, brush.faded(color), brush.material,
                   {uvAt(shown.min), uvAt(shown.max)});
}

void RawImage::paint(const Brush& brush) const {
    if (texture)
        brush.list.add(texture.get(), brush.toScreen, node().rect(), brush.faded(color), brush.material);
}
