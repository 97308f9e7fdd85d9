/*
 * Computes positions and sizes from the nodes' current rectangles, again each frame, so that lists
 * follow children that appear, vanish or change size.
 */
#include "ui/Item/AutoLayouts.h"

#include "engine/widgets/Layouts.h"
#include "engine/widgets/ScrollView.h"

void LineUp::add(Node& entry) {
    if (!entry.isActive())
        return;
    const float scale = entry.scale().x;
    const float left = entry.parent()->rect().min.x + length;
    // Subtracting the scaled left edge makes up for the pivot. In a list starting at 0 with space
    // 10, an entry 100 wide at scale 0.5 with its pivot in the middle goes to 10 + 25 = 35, and
    // `length` grows from 10 to 70.
    entry.setLocalPosition({left - entry.rect().min.x * scale, entry.localPosition().y});
    length += entry.rect().width() * scale + space;
}

void AutoList::onFrame() {
    LineUp line(node(), space);
    for (const auto& child : node().children())
        line.add(*child);
    line.fitWidth();
}

void AutoGridLayout::spread() const {
    auto& grid = node().require<GridLayout>();
    const float width = node().rect().width() - 2 * space;
    // A node 440 wide with margins of 20 leaves 400, so cells of 120 make 3 columns with gaps of
    // 20. The minimum of 1 keeps the divisions below from meeting zero.
    const int columns = std::max(truncateToInt(width / grid.cellSize.x), 1);
    grid.padding = {space, verticalSpace, space, verticalSpace};
    grid.columns = columns;
    grid.spacing.x = columns > 1 ? (width - grid.cellSize.x * columns) / (columns - 1) : 0;
    if (!view)
        return;
    const auto cells = std::ranges::count_if(node().children(), [](const auto& child) { return child->isActive(); });
    // Rounds up: 7 shown cells in 3 columns need 3 rows.
    const auto rows = (cells + columns - 1) / columns;
    view->setRectSize({view->rect().width(), rows * (grid.cellSize.y + grid.spacing.y) + 2 * verticalSpace});
}

void AutoScroll::onEnable() {
    node().require<ScrollView>().setHorizontalPosition(0);
}

void AutoScroll::onFrame() {
    auto& view = node().require<ScrollView>();
    // A hidden bar is taken to mean that there is nothing to scroll.
    if (view.horizontalBar && !view.horizontalBar->isActive())
        view.setHorizontalPosition(0);
}
