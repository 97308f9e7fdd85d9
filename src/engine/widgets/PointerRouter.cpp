/*
 * Keeps one Gesture per pointer from down() to up() or cancel(), and calls handlers on the nodes
 * found above the one hit. down() fixes who is pressed and who may be clicked; move() may turn the
 * gesture into a drag, which takes the click away; up() finishes whatever is left. Handlers can
 * change the scene while they run, so nodes are held by Ref and tell() accepts null.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Selectable.h"

namespace {

template <class Handler>
Handler* asLive(Component& component) {
    return component.isLive() ? component.as<Handler>() : nullptr;
}

/// The nearest node, `from` or an ancestor, with a live handler that `accepts`.
template <class Handler, class Accepts>
Node* nearest(Node* from, const Accepts& accepts) {
    for (Node* node = from; node; node = node->parent())
        for (const auto& component : node->components())
            if (const Handler* handler = asLive<Handler>(*component); handler && accepts(*handler))
                return node;
    return nullptr;
}

template <class Handler>
Node* nearest(Node* from) {
    return nearest<Handler>(from, [](const Handler&) { return true; });
}

/// Calls the handlers that are live on `node` now, even if one of them hides it: a close button still makes its sound.
template <class Handler, class... Arguments>
void tell(Node* node, void (Handler::*callback)(const Arguments&...), const Arguments&... arguments) {
    if (!node)
        return;
    std::vector<std::pair<Ref<Component>, Handler*>> handlers;
    for (const auto& component : node->components())
        if (Handler* handler = asLive<Handler>(*component))
            handlers.emplace_back(component.get(), handler);
    // The Ref is checked just before each call, because an earlier handler may have destroyed this
    // component.
    for (const auto& entry : handlers)
        if (entry.first)
            stage().guard(node, [&] { (entry.second->*callback)(arguments...); });
}

Node* unlessLocked(Node* node) {
    const Selectable* control = node ? node->get<Selectable>() : nullptr;
    // Only a live Selectable on the node itself can lock it; a node without one passes unchanged.
    return control && control->isLive() && !control->isInteractable() ? nullptr : node;
}

}  // namespace

Node* PointerRouter::clickTarget(Node* hit) {
    // The lock is tested after the search, so a locked button swallows the click instead of
    // leaving it to a handler further up.
    return unlessLocked(nearest<ClickHandler>(hit));
}

void PointerRouter::down(const InputEvent& input, Node* hit) {
    const PointerEvent event{input.pointer, input.button, input.position, input.position};
    const Gesture gesture{event, hit, unlessLocked(nearest<PressHandler>(hit)),
                          event.isPrimary() ? clickTarget(hit) : nullptr, nullptr};
    // A second mouse button, pressed while the first is held, is ignored.
    if (!gestures.emplace(input.pointer, gesture).second)
        return;
    // Every DragHandler from the hit node up hears of a possible drag, before the press is told
    // and whether or not a drag follows.
    for (Node* node = hit; node; node = node->parent())
        tell(node, &DragHandler::onMayDrag);
    tell(gesture.pressed, &PressHandler::onPointerDown, event);
}

void PointerRouter::move(const InputEvent& input) {
    const auto entry = gestures.find(input.pointer);
    // A pointer that is not down has no gesture, so hovering does nothing here.
    if (entry == gestures.end() || entry->second.event.position == input.position)
        return;
    Gesture& gesture = entry->second;
    PointerEvent& event = gesture.event;
    event.delta = input.position - event.position;
    event.position = input.position;
    // Measured from where the press began, so small moves add up: 10 and then 5 the same way make
    // 15, which passes 14.
    if (!gesture.passedThreshold && lengthOf(event.position - event.pressPosition) >= dragThreshold)
        beginDrag(gesture);
    tell(gesture.dragged, &DragHandler::onDrag, event);
}

void PointerRouter::beginDrag(Gesture& gesture) {
    gesture.passedThreshold = true;
    const Vec2 direction = gesture.event.position - gesture.event.pressPosition;
    const auto wantsIt = [&](const DragHandler& handler) { return handler.wantsDrag(direction); };
    // A handler that wants this direction wins over a nearer one that does not; only if none wants
    // it does the nearest take the drag.
    gesture.dragged = nearest<DragHandler>(gesture.hit, wantsIt);
    if (!gesture.dragged)
        gesture.dragged = nearest<DragHandler>(gesture.hit);
    // With nothing to drag, a finger that slips but stays on its button still clicks.
    if (!gesture.dragged)
        return;
    gesture.clicked = nullptr;
    // The pressed node hears onPointerUp as the drag begins, unless it is itself the one dragged;
    // then its press lasts until the pointer lifts.
    if (gesture.pressed.get() != gesture.dragged.get())
        release(gesture);
    tell(gesture.dragged, &DragHandler::onBeginDrag, gesture.event);
}

void PointerRouter::up(const InputEvent& input, Node* hit) {
    const auto entry = gestures.find(input.pointer);
    if (entry == gestures.end() || entry->second.event.button != input.button)
        return;
    // The lift may lie further on than the last move, and that last stretch can still begin a drag
    // and so prevent the click.
    move(input);
    Gesture gesture = std::move(gestures.extract(entry).mapped());
    release(gesture);
    // A click needs the lift to resolve to the same target as the press. It comes after
    // onPointerUp and before onEndDrag.
    if (gesture.clicked == clickTarget(hit))
        tell(gesture.clicked, &ClickHandler::onPointerClick, gesture.event);
    endDrag(gesture);
}

void PointerRouter::scroll(const InputEvent& input, Node* hit) {
    tell(nearest<ScrollHandler>(hit), &ScrollHandler::onScroll,
         PointerEvent{.position = input.position, .scroll = input.wheel});
}

void PointerRouter::cancel() {
    // The map is emptied first, so handlers that start or cancel gestures do not disturb this
    // loop.
    for (auto& [id, gesture] : std::exchange(gestures, {})) {
        release(gesture);
        endDrag(gesture);
    }
}

void PointerRouter::release(Gesture& gesture) {
    // Clearing `pressed` makes a second release do nothing, as when up() follows a drag that has
    // already released it.
    tell(std::exchange(gesture.pressed, nullptr), &PressHandler::onPointerUp, gesture.event);
}

void PointerRouter::endDrag(const Gesture& gesture) {
    tell(gesture.dragged, &DragHandler::onEndDrag, gesture.event);
}
