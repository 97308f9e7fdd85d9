#include "engine/render/DrawList.h"

namespace {

/// Layout units past the clip within which a picture may be about to scroll in.
constexpr float lookAhead = 128;

}  // namespace

void DrawList::add(const Picture* picture, const Affine& toScreen, const Rect& box, Color color,
                   const Material& material, const Rect& uv) {
    if (color.a <= 0)
        return;
    const Affine shape = toScreen * shapeOf(box);
    const Rect bounds = boundsOfShape(shape);
    if (bounds.overlaps(clip))
        quads_.push_back({picture, shape, uv, color, material, clip});
    else if (picture && bounds.overlaps(clip.grownBy(Vec2(lookAhead))))
        upcoming_.push_back({picture, shape, uv, color, material, clip});
}
