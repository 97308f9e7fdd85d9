#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Lasting.h"
#include "support/Math.h"

/// A place in a grid: its line and its column.
struct Cell {
    int i = 0;
    int j = 0;

    Cell operator+(Cell other) const { return {i + other.i, j + other.j}; }
    bool operator==(const Cell&) const = default;
};
BOOST_DESCRIBE_STRUCT(Cell, (), (i, j))

/// The two axes that every grid shares, measured from three nodes when it is created. They must not be parallel.
class TileSize : public Component {
public:
    Ref<Node> p0, pw, ph;

    /// From one column to the next, in world units.
    static Vec2 width() { return axes->xAxis; }
    /// From one line to the next.
    static Vec2 height() { return axes->yAxis; }
    /// The step in columns that leads away from the viewer. In lines it is always 1.
    static int columnBehind() { return width().y > 0 ? 1 : -1; }

    /// A world vector as (columns, lines).
    static Vec2 getIsoPos(Vec2 v);
    /// The world vector of (columns, lines).
    static Vec2 getPos(Vec2 v) { return axes->vector(v); }

private:
    int runOrder() const override { return -1000; }
    void onCreate() override;

    static inline Lasting<Affine> axes;
};
BOOST_DESCRIBE_STRUCT(TileSize, (Component), (p0, pw, ph))
