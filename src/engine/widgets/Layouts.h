#pragma once

#include "engine/content/Reader.h"
#include "engine/widgets/Widget.h"

#include <array>

BOOST_DEFINE_ENUM_CLASS(Align, Left, Centre, Right)
BOOST_DEFINE_ENUM_CLASS(VerticalAlign, Top, Middle, Bottom)
/// Along which axes a node takes the size of what it holds.
BOOST_DEFINE_ENUM_CLASS(Fit, None, Width, Height, Both)

/// How much of the spare room lies to the left and above.
inline Vec2 alignment(Align across, VerticalAlign down) {
    return Vec2(static_cast<int>(across), static_cast<int>(down)) / 2.f;
}

/// Resizes `node` to `content` along the axes of `fit`, and tells whether that changed it.
bool fitNode(Node& node, Fit fit, Vec2 content);

/// Base of the components that place their node's active children, in order. Scale is left out of the sums, so a child
/// can pulse without pushing its neighbours.
class LayoutGroup : public Widget {
public:
    Insets padding;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    Fit fit = Fit::None;

protected:
    /// Puts a child's top left corner `offset` to the right of and below the padded rectangle's.
    void place(Node& child, Vec2 offset) const;
    /// Fits the node to `content` if asked to, and gives the room inside the padding.
    Vec2 roomFor(Vec2 content) const;
    Vec2 room() const { return node().rect().size() - padding.total(); }

private:
    /// Everything that the arrangement depends on.
    struct Inputs {
        unsigned children;
        Rect rect;
        Insets padding;
        Vec2 alignment;
        Fit fit;
        std::array<float, 6> settings;

        bool operator==(const Inputs&) const = default;
    };

    /// The derived class's own fields, to notice a change by.
    virtual std::array<float, 6> settings() const = 0;
    virtual void arrange(const std::vector<Node*>& children) = 0;

    bool layOut() override;
    Inputs inputs() const;

    std::optional<Inputs> arranged;
};
BOOST_DESCRIBE_STRUCT(LayoutGroup, (Widget), (padding, align, verticalAlign, fit))

/// What rows and columns share.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool stretch = false;  ///< Children take the whole height of a row, or the whole width of a column.
    bool share = false;    ///< Children divide the line's length equally.

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    std::array<float, 6> settings() const override { return {spacing, float(stretch), float(share)}; }
    void arrange(const std::vector<Node*>& children) override;

    int axis;
};
BOOST_DESCRIBE_STRUCT(LineLayout, (LayoutGroup), (spacing, stretch, share))

/// Left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};
BOOST_DESCRIBE_STRUCT(RowLayout, (LineLayout), ())

/// Top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};
BOOST_DESCRIBE_STRUCT(ColumnLayout, (LineLayout), ())

/// Gives every child the cell's size, and fills row after row.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;       ///< 0 for as many as fit.
    bool stretch = false;  ///< The cells widen until the columns fill the width.

    GridLayout() { verticalAlign = VerticalAlign::Top; }

private:
    std::array<float, 6> settings() const override {
        return {cellSize.x, cellSize.y, spacing.x, spacing.y, float(columns), float(stretch)};
    }
    void arrange(const std::vector<Node*>& children) override;
};
BOOST_DESCRIBE_STRUCT(GridLayout, (LayoutGroup), (cellSize, spacing, columns, stretch))

/// Makes the parent's layout group leave this node alone.
class IgnoreLayout : public Component {};
BOOST_DESCRIBE_STRUCT(IgnoreLayout, (Component), ())
