/*
 * Orders objects back to front by a topological sort. Each object first marks its cells in a grid,
 * then the cells behind it tell which others it must wait for. Objects that wait for nothing enter
 * a heap that gives the lowest index first, and each one taken releases those in front of it.
 */
#include "world/TileSystem/DrawOrder.h"

#include <queue>

namespace {

constexpr int nobody = -1;

/// Visits the cells that lie above the object's own on the screen, as far up as it reaches. Some come more than once.
template <class Visit>
void forEachCellBehind(const Silhouette& object, int columnBehind, const Visit& visit) {
    // For a foot at (2, 3), height 1 and columnBehind 1, this visits (3, 3), (3, 4), (2, 4) and
    // then (4, 4), (4, 5), (3, 5).
    for (const Cell foot : object.cells)
        for (int up = 0; up <= object.height; ++up)
            for (const Cell step : {Cell{1, 0}, Cell{1, 1}, Cell{0, 1}})
                visit(foot + Cell{up + step.i, (up + step.j) * columnBehind});
}

}  // namespace

std::vector<int> solveDrawOrder(const std::vector<Silhouette>& objects, int lines, int cols, int columnBehind) {
    const int count = std::ssize(objects);
    std::vector<int> occupants(std::size_t(lines) * cols, nobody);
    for (int index = 0; index < count; ++index)
        for (const Cell cell : objects[index].cells)
            occupants[cell.i * cols + cell.j] = index;

    std::vector<std::vector<int>> inFrontOf(count);
    std::vector<int> waitsFor(count);
    std::priority_queue<int, std::vector<int>, std::greater<>> ready;
    for (int index = 0; index < count; ++index) {
        forEachCellBehind(objects[index], columnBehind, [&](Cell cell) {
            // The line needs no lower bound, since steps only add to it. Columns may run either
            // way with the sign of columnBehind.
            const bool inside = cell.i < lines && cell.j >= 0 && cell.j < cols;
            if (const int other = inside ? occupants[cell.i * cols + cell.j] : nobody;
                other != nobody && other != index) {
                // An object met twice is entered twice here and counted twice below, so the count
                // still comes down to exactly 0.
                inFrontOf[other].push_back(index);
                ++waitsFor[index];
            }
        });
        if (waitsFor[index] == 0)
            ready.push(index);
    }

    std::vector<int> order;
    // Members of a ring never reach 0, so neither they nor the objects waiting for them enter the
    // heap.
    while (!ready.empty() && std::ssize(order) < mostOrdered) {
        order.push_back(ready.top());
        ready.pop();
        for (const int front : inFrontOf[order.back()])
            if (--waitsFor[front] == 0)
                ready.push(front);
    }
    return order;
}
