#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

constexpr float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// From `a` at 0 to `b` at 1, and on past both.
template <class T>
constexpr T blend(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// Drops the fraction. Saturates, and gives 0 for NaN, where a cast would be undefined.
int truncateToInt(double value);

inline int roundHalfEven(double value) {
    return truncateToInt(std::nearbyint(value));
}

inline int floorToInt(double value) {
    return truncateToInt(std::floor(value));
}

inline int ceilToInt(double value) {
    return truncateToInt(std::ceil(value));
}

/// Stops at the ends of int.
inline int saturatingAdd(int a, int b) {
    return truncateToInt(static_cast<double>(a) + b);
}

inline float lengthOf(Vec2 v) {
    return std::hypot(v.x, v.y);
}

/// An upright box. Y grows upward, on the screen as in the world.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The left and bottom edges are inside, the right and top edges outside.
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool overlaps(const Rect& other) const { return !clippedTo(other).isEmpty(); }

    Rect grownBy(Vec2 margin) const { return {min - margin, max + margin}; }
    Rect including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    Rect clippedTo(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    bool operator==(const Rect&) const = default;
};

/// Maps one plane into another: where the two unit vectors and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine of(Vec2 position, float degrees, Vec2 scale);

    Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 point(Vec2 p) const { return origin + vector(p); }
    /// The smallest upright box that holds the mapped one.
    Rect bounds(const Rect& box) const;
    /// The point that maps to `p`; the origin when the map is scaled to nothing.
    Vec2 inversePoint(Vec2 p) const;

    Affine operator*(const Affine& inner) const {
        return {vector(inner.xAxis), vector(inner.yAxis), point(inner.origin)};
    }
};
