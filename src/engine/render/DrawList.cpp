#include "engine/render/DrawList.h"

void DrawList::add(const Picture* picture, const Affine& toScreen, const Rect& box, Color color,
                   const Material& material, const Rect& uv) {
    const Affine shape = toScreen * shapeOf(box);
    if (color.a > 0 && boundsOfShape(shape).overlaps(clip))
        quads_.push_back({picture, shape, uv, color, material, clip});
}
