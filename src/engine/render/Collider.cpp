/*
 * Answers point and ray queries by a linear search of the live colliders. A query filters nodes by
 * layer, takes its world points into each remaining node's space and leaves the geometry to the
 * shape's `contains` and `crossing`. Those two depend on each other: `castRay` asks `contains`
 * first, so `crossing` need not handle a start inside the shape.
 */
#include "engine/render/Collider.h"

#include "engine/render/LiveList.h"
#include "engine/render/SpriteRenderer.h"

namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// A node scaled to nothing would otherwise claim every point.
bool isQueried(const Node& node, const LayerMask& layers) {
    return std::ranges::count(layers, node.layer) > 0 && cross(node.toWorld().xAxis, node.toWorld().yAxis) != 0;
}

bool isInside(Vec2 point, const Polygon& polygon) {
    bool inside = false;
    // Counts the edges to the right of the point: an odd number means inside. The strict
    // comparison on both ends counts a shared corner once and skips level edges, so the division
    // is never by zero.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[j], b = polygon[i];
        if ((a.y > point.y) != (b.y > point.y) && point.x < blend(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

}  // namespace

Collider* Collider::at(Vec2 point, const LayerMask& layers) {
    Collider* front = nullptr;
    // At equal depth the earlier collider in the list stays in front.
    for (Collider* collider : liveList<Collider>())
        if ((!front || collider->depth < front->depth) && isQueried(collider->node(), layers) &&
            collider->contains(collider->node().worldToLocal(point)))
            front = collider;
    return front;
}

Collider* Collider::castRay(Vec2 origin, Vec2 direction, float length, const LayerMask& layers) {
    // Without a direction the ray shrinks to its origin, which avoids dividing by a zero length.
    const Vec2 end = direction == Vec2(0) ? origin : origin + direction * (length / lengthOf(direction));
    Collider* first = nullptr;
    float nearest = 0;
    for (Collider* collider : liveList<Collider>()) {
        const Node& node = collider->node();
        if (!isQueried(node, layers))
            continue;
        const Vec2 from = node.worldToLocal(origin);
        const auto along = collider->contains(from) ? 0.f : collider->crossing(from, node.worldToLocal(end));
        // Node maps keep ratios along a line, so fractions from differently scaled nodes compare
        // directly.
        if (along && (!first || *along < nearest)) {
            first = collider;
            nearest = *along;
        }
    }
    return first;
}

std::optional<float> CircleCollider::crossing(Vec2 from, Vec2 to) const {
    const Vec2 start = from - offset, step = to - from;
    const float a = dot(step, step), halfB = dot(start, step), c = dot(start, start) - radius * radius;
    const float discriminant = halfB * halfB - a * c;
    if (a == 0 || discriminant < 0)
        return std::nullopt;
    // The smaller root is where the segment enters. From (-2, 0) to (2, 0) against radius 1 at the
    // centre: a = 16, halfB = -8, c = 3, so (8 - 4) / 16 = 0.25, which is x = -1.
    const float along = (-halfB - std::sqrt(discriminant)) / a;
    return along >= 0 && along <= 1 ? std::optional(along) : std::nullopt;
}

void PolygonCollider::onCreate() {
    if (const auto* renderer = node().get<SpriteRenderer>(); renderer && polygons.empty())
        addOutlinesOf(*renderer);
}

void PolygonCollider::addOutlinesOf(const SpriteRenderer& renderer) {
    // Going through world space lets the sprite sit on another node. The points are a snapshot,
    // which later moves of that sprite don't update.
    for (Polygon& polygon : renderer.worldOutlines()) {
        for (Vec2& point : polygon)
            point = node().worldToLocal(point);
        polygons.push_back(std::move(polygon));
    }
}

bool PolygonCollider::contains(Vec2 point) const {
    return std::ranges::any_of(polygons, [point](const Polygon& polygon) { return isInside(point, polygon); });
}

std::optional<float> PolygonCollider::crossing(Vec2 from, Vec2 to) const {
    std::optional<float> nearest;
    const Vec2 step = to - from;
    for (const Polygon& polygon : polygons) {
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Vec2 start = polygon[j] - from, edge = polygon[i] - polygon[j];
            const float turn = cross(step, edge);
            // Parallel to the edge, there is no single crossing to divide out.
            if (turn == 0)
                continue;
            const float along = cross(start, edge) / turn, onEdge = cross(start, step) / turn;
            // The bound starts at the segment's end and tightens with each hit.
            if (along >= 0 && along <= nearest.value_or(1) && onEdge >= 0 && onEdge <= 1)
                nearest = along;
        }
    }
    return nearest;
}
