/*
 * Flattens the live widgets into arrays, which layout and drawing then walk. gather() adds a
 * node's entry before those of the nodes below it, so a subtree is one run of entries up to
 * Entry::end, and place() can enter or skip it as a whole. Both layOut() and inDrawOrder() begin
 * with refresh(), which rebuilds the arrays only if the stage's tree revision has moved.
 */
#include "engine/widgets/WidgetTree.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Canvas.h"

namespace {

/// Enough for any sensible nesting. It ends layouts that contradict each other.
constexpr int maxLayoutPasses = 12;
/// How far a badge or a glow may stick out of its parent and still be drawn as the parent leaves a mask.
constexpr float cullMargin = 128;

bool isCulled(const Node& node, const WidgetContext& context) {
    // A node with an empty rectangle says nothing about where its children lie, so it is kept.
    return context.clip && !node.rect().isEmpty() &&
           !node.worldRect().grownBy(Vec2(cullMargin)).overlaps(*context.clip);
}

}  // namespace

void WidgetTree::refresh() {
    if (std::exchange(revision, stage().treeRevision()) == stage().treeRevision())
        return;
    entries.clear();
    widgets.clear();
    gather(stage().root(), false);
}

void WidgetTree::gather(Node& node, bool underCanvas) {
    const Canvas* canvas = node.get<Canvas>();
    if (canvas && !canvas->isLive())
        return;
    underCanvas |= canvas != nullptr;

    const std::size_t firstWidget = widgets.size();
    if (underCanvas)
        for (const auto& component : node.components())
            if (auto* widget = component->as<Widget>(); widget && widget->isLive())
                widgets.push_back(widget);

    // Held as an index, since the recursion below may reallocate entries.
    const std::size_t index = entries.size();
    const bool hasWidgets = widgets.size() > firstWidget;
    if (hasWidgets)
        entries.push_back({&node, firstWidget, widgets.size(), 0});
    for (const auto& child : node.children())
        if (child->isActive())
            gather(*child, underCanvas);
    if (hasWidgets)
        entries[index].end = entries.size();
}

void WidgetTree::layOut() {
    // Room flows down the tree and fitted sizes flow up it, so the passes alternate.
    for (int pass = 0; pass < maxLayoutPasses; ++pass) {
        refresh();
        bool changed = false;
        for (std::size_t i = 0; i < widgets.size(); ++i)
            changed |= widgets[pass % 2 == 0 ? i : widgets.size() - 1 - i]->layOut();
        // A widget can show or hide nodes and still return false, as ScrollView does with its
        // bars, so the revision must have held still too.
        if (!changed && revision == stage().treeRevision())
            return;
    }
}

const std::vector<WidgetTree::Placed>& WidgetTree::inDrawOrder() {
    refresh();
    placed.clear();
    place(0, entries.size(), {});
    const auto order = [](const Placed& item) { return item.context.sortingOrder; };
    // The sort is stable, so tree order decides between equal sorting orders.
    if (!std::ranges::is_sorted(placed, {}, order))
        std::ranges::stable_sort(placed, {}, order);
    return placed;
}

void WidgetTree::place(std::size_t first, std::size_t end, const WidgetContext& inherited) {
    for (std::size_t index = first; index < end; index = entries[index].end) {
        const Entry& entry = entries[index];
        WidgetContext context = inherited;
        // All widgets of the node change the context before any is placed, so what a later
        // component hands down also counts for the earlier ones.
        for (std::size_t i = entry.firstWidget; i < entry.endWidget; ++i)
            widgets[i]->handDown(context);
        if (isCulled(*entry.node, context))
            continue;
        for (std::size_t i = entry.firstWidget; i < entry.endWidget; ++i)
            placed.push_back({widgets[i], context});
        place(index + 1, entry.end, context);
    }
}
