/*
 * Sizes and places the children of rows, columns and grids. LayoutGroup::layOut gathers the
 * children that take part and calls the derived arrange(), which sizes them, passes the content's
 * size to roomFor() to fit the node, and only then places them in the room that results.
 * `arranged` remembers what the last pass depended on, so an unchanged group costs one comparison.
 */
#include "engine/widgets/Layouts.h"

namespace {

/// Differences below this are rounding, and chasing them would never end.
constexpr float tolerance = 0.01f;

bool resize(Node& node, Vec2 size) {
    if (lengthOf(size - node.rect().size()) < tolerance)
        return false;
    node.setRectSize(size);
    return true;
}

}  // namespace

bool fitNode(Node& node, Fit fit, Vec2 content) {
    const Vec2 size = node.rect().size();
    return resize(node, {fit == Fit::Width || fit == Fit::Both ? content.x : size.x,
                         fit == Fit::Height || fit == Fit::Both ? content.y : size.y});
}

LayoutGroup::Inputs LayoutGroup::inputs() const {
    return {node().childrenRevision(), node().rect(), padding, alignment(align, verticalAlign), fit, settings()};
}

bool LayoutGroup::layOut() {
    if (arranged == inputs())
        return false;
    std::vector<Node*> children;
    for (const auto& child : node().children())
        if (child->isActive() && !child->get<IgnoreLayout>())
            children.push_back(child.get());
    arrange(children);
    // Read again rather than reused, since arrange() may have resized the node; the older inputs
    // would differ at the next call and cause another pass.
    arranged = inputs();
    return true;
}

void LayoutGroup::place(Node& child, Vec2 offset) const {
    const Rect inner = padding.shrink(node().rect());
    // Offsets run downwards while y runs upwards. With the inner top left at (0, 100) and an
    // offset of (5, 30), a child of 40 by 20 with a centred pivot goes to (25, 60).
    child.setLocalPosition({inner.min.x + offset.x - child.rect().min.x, inner.max.y - offset.y - child.rect().max.y});
}

Vec2 LayoutGroup::roomFor(Vec2 content) const {
    fitNode(node(), fit, content + padding.total());
    return room();
}

void LineLayout::arrange(const std::vector<Node*>& children) {
    const int across = 1 - axis;
    // At least 1, so that an empty line has no gaps and not a negative one.
    const float count = std::max<float>(children.size(), 1);
    const float gaps = spacing * (count - 1);
    Vec2 content(0);
    content[axis] = gaps;
    for (Node* child : children) {
        Vec2 size = child->rect().size();
        if (share)
            size[axis] = (room()[axis] - gaps) / count;
        if (stretch)
            size[across] = room()[across];
        resize(*child, size);
        content[axis] += size[axis];
        content[across] = std::max(content[across], size[across]);
    }

    const Vec2 available = roomFor(content);
    const Vec2 lead = alignment(align, verticalAlign);
    Vec2 offset = (available - content) * lead;
    for (Node* child : children) {
        const Vec2 size = child->rect().size();
        offset[across] = (available[across] - size[across]) * lead[across];
        place(*child, offset);
        offset[axis] += size[axis] + spacing;
    }
}

void GridLayout::arrange(const std::vector<Node*>& children) {
    const int count = static_cast<int>(children.size());
    const float width = room().x + spacing.x;
    // A row has one gap fewer than cells, hence the extra spacing in `width`: a room of 320 with
    // cells of 100 and gaps of 10 gives 330 / 110, so 3. The tolerance keeps rounding from making
    // that 2.
    const int perRow = columns > 0 ? columns : std::max(1, floorToInt((width + tolerance) / (cellSize.x + spacing.x)));
    const Vec2 cell{stretch ? std::max(cellSize.x, width / perRow - spacing.x) : cellSize.x, cellSize.y};
    const Vec2 step = cell + spacing;
    // Rounds up: 7 children at 3 a row take 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 content = count > 0 ? Vec2(perRow, rows) * step - spacing : Vec2(0);
    const Vec2 start = (roomFor(content) - content) * alignment(align, verticalAlign);
    for (int i = 0; i < count; ++i) {
        resize(*children[i], cell);
        place(*children[i], start + Vec2(i % perRow, i / perRow) * step);
    }
}
