#pragma once

#include "engine/assets/Outline.h"
#include "engine/scene/Node.h"

#include <optional>

/// The layers that a query looks at.
using LayerMask = std::vector<Layer>;

/// A shape on a node, for point and ray queries in the world. Only live colliders are found; nothing ever collides.
class Collider : public Component {
public:
    float depth = 0;  ///< Of several under a point, the least is in front.

    /// The front collider at the point, or null.
    static Collider* at(Vec2 point, const LayerMask& layers);
    /// The first collider within `length` along a ray, or null. One that holds `origin` is hit at once.
    static Collider* castRay(Vec2 origin, Vec2 direction, float length, const LayerMask& layers);

private:
    // Both work in the node's own space.
    virtual bool contains(Vec2 point) const = 0;
    /// How far along the segment, from 0 to 1, it first crosses the shape's edge.
    virtual std::optional<float> crossing(Vec2 from, Vec2 to) const = 0;
};
BOOST_DESCRIBE_STRUCT(Collider, (Component), (depth))

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    Vec2 offset{0};

private:
    bool contains(Vec2 point) const override { return lengthOf(point - offset) <= radius; }
    std::optional<float> crossing(Vec2 from, Vec2 to) const override;
};
BOOST_DESCRIBE_STRUCT(CircleCollider, (Collider), (radius, offset))

class SpriteRenderer;

class PolygonCollider : public Collider {
public:
    std::vector<Polygon> polygons;  ///< In the node's space. If none is given, its own sprite's outlines.

    /// Adds the outlines of a sprite as it now stands in the world.
    void addOutlinesOf(const SpriteRenderer& renderer);

private:
    void onCreate() override;
    bool contains(Vec2 point) const override;
    std::optional<float> crossing(Vec2 from, Vec2 to) const override;
};
BOOST_DESCRIBE_STRUCT(PolygonCollider, (Collider), (polygons))
