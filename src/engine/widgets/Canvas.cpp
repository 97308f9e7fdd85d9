/*
 * Fits canvases and safe areas to the screen, and works out what widgets hand down to those below.
 * Each `layOut` tells whether it changed its node, while each `handDown` alters the context it is
 * given.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/Screen.h"

namespace {

/// Makes a node cover `area` of the screen, and tells whether that changed it.
bool cover(Node& node, const Rect& area) {
    const Rect before = node.rect();
    node.setAnchors({Vec2(0.5f), Vec2(0.5f)});
    node.setSize(area.size());
    // Positions go by the pivot: for an area 100 wide starting at 0, a pivot of 0.5 gives x = 50.
    node.setWorldPosition(area.min + area.size() * node.pivot());
    return node.rect() != before;
}

}  // namespace

bool Canvas::layOut() {
    return isTop() && cover(node(), Screen::exists() ? Screen::current().rect() : Rect{Vec2(0), Screen::designSize});
}

void Canvas::handDown(WidgetContext& context) const {
    if (!overrideSorting && !isTop())
        return;
    context.sortingOrder = sortingOrder;
    context.clip.reset();
}

void CanvasGroup::handDown(WidgetContext& context) const {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    context.alpha *= clamp01(alpha);
    context.takesTaps &= blocksTaps;
}

void Mask::handDown(WidgetContext& context) const {
    context.clip = context.clip ? node().worldRect().clippedTo(*context.clip) : node().worldRect();
}

bool SafeArea::layOut() {
    Rect anchors{Vec2(0), Vec2(1)};
    if (Screen::exists()) {
        const Screen& screen = Screen::current();
        // As fractions of the screen: an inset of 100 on a width of 2000 anchors at 0.05.
        anchors = {screen.safeArea().min / screen.size(), screen.safeArea().max / screen.size()};
    }
    const bool changed = node().anchors() != anchors;
    node().setAnchors(anchors);
    return changed;
}
