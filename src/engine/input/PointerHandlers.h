#pragma once

// What a component derives from, beside Component, to hear of pointers. An event starts at the widget under the pointer
// and goes to the nearest node, that one or an ancestor, with a live handler of its kind; all of that node's hear it.

#include "engine/input/Input.h"

/// Positions and distances are in layout units, from the screen's bottom left corner.
struct PointerEvent {
    int id = Input::mouse;
    PointerButton button = PointerButton::Primary;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};   ///< Since this pointer's last event.
    Vec2 scroll{0};  ///< Wheel notches; y is positive away from the player.

    bool isPrimary() const { return button == PointerButton::Primary; }
};

class PressHandler {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    /// Follows every `onPointerDown`: when the pointer lifts, wherever that is, or another node takes it for a drag.
    virtual void onPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The primary button went down and up on this node, and no drag began in between. A control that is not
    /// interactable swallows the click, so the other handlers on its node hear nothing either.
    virtual void onPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// A pointer went down on this node or below it. Every drag handler above the pointer hears of that.
    virtual void onMayDrag() {}
    /// Declining passes the drag to the next handler above. One that all decline goes to the nearest after all.
    /// `direction` is how far the pointer has come since it went down.
    virtual bool wantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void onScroll(const PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};
