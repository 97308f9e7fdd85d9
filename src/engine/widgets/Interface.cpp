/*
 * Connects input, layout and drawing to one widget tree. Events go in order to the pointer router
 * or to the focused input field, and taps are resolved by hitTest over the same draw order that
 * draw() follows, read backwards. After the visible widgets, draw() also runs the hidden nodes in
 * `kept` through a separate list, so that their pictures are asked for before they show. The
 * records in `kept` hold each node's progress through that, and KeepReady adds and removes them as
 * it is enabled and disabled.
 */
#include "engine/widgets/Interface.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/InputField.h"

#include <algorithm>

namespace {

// The world rectangle of a turned node also holds points outside the node itself, so the point is
// tested in the node's own space too.
bool covers(const Node& node, Vec2 point) {
    return node.worldRect().contains(point) && node.rect().contains(node.worldToLocal(point));
}

/// How far `point` is from a control whose hit area, grown to the least size, holds it.
std::optional<float> nearMiss(const Widget& widget, Vec2 point) {
    const Rect box = widget.node().worldRect();
    // Each side grows separately about the centre: with a least size of 80, a box of 40 by 100
    // takes points within 80 by 100.
    const Vec2 reach(std::max(box.width(), Selectable::minHitSize), std::max(box.height(), Selectable::minHitSize));
    if (box.isEmpty() || !Rect::around(box.centre(), reach).contains(point))
        return std::nullopt;
    const auto* control = widget.as<Selectable>();
    if (!control || !control->isInteractable())
        return std::nullopt;
    // The distance to the nearest point of the box itself, not of the grown area: for a box from 0
    // to 40 across, a point at 50 and level with it gives 10.
    return lengthOf(point - Vec2(std::clamp(point.x, box.min.x, box.max.x), std::clamp(point.y, box.min.y, box.max.y)));
}

}  // namespace

void Interface::dispatchInput() {
    Input& input = Input::current();
    input.beginFrame();
    for (const InputEvent& event : input.events())
        stage().guard(nullptr, [&] { dispatch(event); });
    // Set after the events, since any of them may have moved or ended the focus.
    input.isTyping = InputField::focused != nullptr;
}

void Interface::dispatch(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
    case PointerDown: press(event); break;
    case PointerMove: pointers.move(event); break;
    case PointerUp: pointers.up(event, hitTest(event.position)); break;
    case PointerCancel: pointers.cancel(); break;
    case Wheel: pointers.scroll(event, hitTest(event.position)); break;
    case KeyDown:
    case Text:
        if (InputField::focused)
            InputField::focused->edit(event);
        break;
    case KeyUp: break;
    }
}

void Interface::press(const InputEvent& event) {
    const Ref<Node> hit = hitTest(event.position);
    const Ref<Selectable> control = hit ? hit->findAbove<Selectable>() : nullptr;
    // The edit ends before the press is routed, so onEndEdit runs ahead of the new control's
    // handlers. A press on a part of the focused field finds that same field above it and keeps
    // the focus.
    if (InputField::focused && InputField::focused.get() != control.get())
        InputField::focused->endEdit();
    pointers.down(event, hit);
}

void Interface::layOut() {
    stage().guard(nullptr, [&] { tree.layOut(); });
}

void Interface::draw(DrawList& list) {
    const Rect whole = list.clip;
    for (const auto& [widget, context] : tree.inDrawOrder()) {
        if (context.alpha <= 0)
            continue;
        // Starts from `whole` for each widget, so one widget's mask never narrows the next one's.
        list.clip = context.clip ? context.clip->clippedTo(whole) : whole;
        widget->draw(list, context);
    }
    list.clip = whole;
    drawHidden(list);
}

void Interface::keepReady(Node& node, std::vector<float> scales) {
    // Replacing the whole record also resets `hiddenSince`, so the node is drawn in every frame
    // again, and it ends an earlier keepShownReady.
    if (Kept* held = keptOf(node))
        *held = {&node, std::move(scales)};
    else
        kept.push_back({&node, std::move(scales)});
}

void Interface::keepShownReady(Node& node) {
    // A record that exists is left as it is, so this never weakens a keepReady.
    if (!keptOf(node))
        kept.push_back({&node, {1}, true});
}

void Interface::letGo(const Node& node) {
    std::erase_if(kept, [&](const Kept& held) { return !held.node || held.node.get() == &node; });
}

void Interface::remake(const Node& node) {
    // The next drawHidden takes its own frame as the start, which begins the `framesMakingKept`
    // anew.
    if (Kept* held = keptOf(node))
        held->hiddenSince = -1;
}

// The pointer holds only until `kept` next grows or shrinks.
Interface::Kept* Interface::keptOf(const Node& node) {
    const auto held = std::ranges::find(kept, &node, [](const Kept& each) { return each.node.get(); });
    return held == kept.end() ? nullptr : &*held;
}

void Interface::drawHidden(DrawList& list) {
    // Destroyed nodes must go first, as the loop below uses each node without a check.
    std::erase_if(kept,
                  [](const Kept& held) { return !held.node || (held.isOnItsWay && held.node->isActiveInTree()); });
    const std::int64_t frame = stage().time.frameCount;
    const double now = stage().time.unscaledNow;
    for (std::size_t turn = 0; turn < kept.size(); ++turn) {
        auto& [node, scales, isOnItsWay, hiddenSince, drawings, lastDrawn] = kept[turn];
        if (node->isActiveInTree()) {
            hiddenSince = -1;
            continue;
        }
        if (hiddenSince < 0)
            hiddenSince = frame;
        if (scales.empty())
            continue;
        const bool isMade = frame - hiddenSince >= framesMakingKept;
        // Adding `turn` spreads the nodes over the frames: in frame 16 turns 0 and 8 are drawn, in
        // frame 15 turn 1. The time rule takes over for many scales: ten of them need a drawing
        // every 0.1 seconds, which is sooner than eight frames at 60 a second.
        const bool isDue = (frame + std::int64_t(turn)) % framesBetweenKeptDrawings == 0 ||
                           now - lastDrawn >= secondsKeptUndrawn / double(scales.size());
        if (isMade && !isDue)
            continue;
        lastDrawn = now;
        // The scales are the node's own, as an animation sets them, whatever the last one left it at.
        const Vec2 own = node->scale();
        if (own.x == 0 || own.y == 0)
            continue;
        // Divided by the node's own scale because its drawing already includes that: at an own
        // scale of 0.5, a wanted 1 needs a factor of 2.
        const Vec2 scale = scales[std::size_t(drawings++) % scales.size()] / own;
        WidgetContext context;
        // The shift keeps the centre in place: with a centre at 100 and a factor of 2 it is -100,
        // so 100 stays at 100 and 110 goes to 120.
        context.squeeze = Affine::of(node->worldRect().centre() * (Vec2(1) - scale), 0, scale);
        // Its hidden parts too, since those are what its animations show; of one on its way, what it is about to show.
        hidden.reset(isOnItsWay ? Screen::current().rect() : Rect{Vec2(-1e6f), Vec2(1e6f)});
        node->walk(isOnItsWay ? Search::Active : Search::All, [&](const Node& below) {
            for (const auto& component : below.components())
                if (const auto* widget = component->as<Widget>())
                    widget->draw(hidden, context);
        });
        list.expect(hidden);
    }
}

Node* Interface::hitTest(Vec2 point) {
    Node* nearest = nullptr;
    float nearestDistance = 0;
    const std::vector<WidgetTree::Placed>& backToFront = tree.inDrawOrder();
    for (auto placed = backToFront.rbegin(); placed != backToFront.rend(); ++placed) {  // the frontmost first
        const auto& [widget, context] = *placed;
        if (!context.takesTaps || !widget->isTapTarget() || (context.clip && !context.clip->contains(point)))
            continue;
        Node& node = widget->node();
        // A widget that holds the point beats any near miss, even one in front of it, if it
        // belongs to a control. A plain panel does not: a small button just missed in front of it
        // still takes the tap.
        if (covers(node, point))
            return nearest && !node.findAbove<Selectable>() ? nearest : &node;
        if (const auto distance = nearMiss(*widget, point); distance && (!nearest || *distance < nearestDistance)) {
            nearest = &node;
            nearestDistance = *distance;
        }
    }
    return nearest;
}

std::vector<Interface::Visible> Interface::visibleWidgets() {
    const Rect screen = Screen::current().rect();
    std::vector<Visible> visible;
    for (const auto& [widget, context] : tree.inDrawOrder()) {
        const Rect rect = widget->node().worldRect().clippedTo(screen).clippedTo(context.clip.value_or(screen));
        if (context.alpha > 0 && !rect.isEmpty())
            visible.push_back({widget, rect});
    }
    return visible;
}

void KeepReady::onEnable() {
    // The component may be enabled or disabled while no interface exists.
    if (Interface::exists())
        for (Node* node : nodes)
            if (node)
                Interface::current().keepReady(*node, scales);
}

void KeepReady::onDisable() {
    if (Interface::exists())
        for (Node* node : nodes)
            if (node)
                Interface::current().letGo(*node);
}
