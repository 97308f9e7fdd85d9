/*
 * Narrows doubles to int without undefined casts, and builds, applies and inverts plane maps.
 */
#include "support/Math.h"

#include <climits>

int truncateToInt(double value) {
    // Clamping would let NaN through, so it is caught first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * radiansPerDegree);
    const float sine = std::sin(degrees * radiansPerDegree);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::bounds(const Rect& box) const {
    // A turn can make any corner the outermost, so all four are mapped.
    const Vec2 first = point(box.min);
    return Rect{first, first}
        .including(point(box.max))
        .including(point({box.min.x, box.max.y}))
        .including(point({box.max.x, box.min.y}));
}

Vec2 Affine::inversePoint(Vec2 p) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return Vec2(0);
    const Vec2 d = p - origin;
    // With axes (2, 0) and (0, 4) the determinant is 8, and an offset of (2, 4) gives (1, 1).
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / determinant;
}
