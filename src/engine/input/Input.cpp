/*
 * Queues what the player does and replays it once a frame. The feeding calls append to `pending`;
 * `beginFrame` makes that queue the frame's events and passes them in order to `apply`, which
 * updates the keys and hands pointer events to `track` for the touches.
 */
#include "engine/input/Input.h"

#include <utility>

using enum InputEvent::Kind;

void Input::pointerDown(int id, Vec2 position, PointerButton button) {
    pending.push_back({.kind = PointerDown, .pointer = id, .button = button, .position = position});
}

void Input::pointerMove(int id, Vec2 position) {
    // A fast mouse reports many moves a frame, and a drag should hear of them as one.
    if (!pending.empty() && pending.back().kind == PointerMove && pending.back().pointer == id)
        pending.pop_back();
    // Only the newest event is compared, so moves of fingers 1, 2, 1 all stay, and none slips past
    // a press.
    pending.push_back({.kind = PointerMove, .pointer = id, .position = position});
}

void Input::pointerUp(int id, Vec2 position, PointerButton button) {
    pending.push_back({.kind = PointerUp, .pointer = id, .button = button, .position = position});
}

void Input::wheel(Vec2 position, Vec2 notches) {
    pending.push_back({.kind = Wheel, .pointer = mouse, .position = position, .wheel = notches});
}

void Input::keyDown(Key key) {
    pending.push_back({.kind = KeyDown, .key = key});
}

void Input::keyUp(Key key) {
    pending.push_back({.kind = KeyUp, .key = key});
}

void Input::type(std::string text) {
    pending.push_back({.kind = Text, .text = std::move(text)});
}

void Input::releaseAll() {
    pending.push_back({.kind = PointerCancel});
}

void Input::beginFrame() {
    // This comes before the replay, so a touch lifted below lasts until the next call.
    std::erase_if(touches_, [](const Touch& touch) { return touch.lifted; });
    pressed.clear();
    events_ = std::exchange(pending, {});
    for (const InputEvent& event : events_)
        apply(event);
}

Vec2 Input::axes() const {
    if (isTyping)
        return Vec2(0);
    // Opposite keys held together cancel out: 1 - 1 = 0.
    return {isHeld(Key::Right) - isHeld(Key::Left), isHeld(Key::Up) - isHeld(Key::Down)};
}

void Input::apply(const InputEvent& event) {
    switch (event.kind) {
    case PointerDown:
    case PointerMove:
    case PointerUp:
    case Wheel: track(event); break;
    case PointerCancel:
        touches_.clear();
        held.clear();
        break;
    case KeyDown:
        // A repeat finds its key already in `held`, so it is no new press. A key down and up in
        // one frame still counts as pressed.
        if (held.insert(event.key).second)
            pressed.insert(event.key);
        break;
    case KeyUp: held.erase(event.key); break;
    case Text: break;
    }
}

void Input::track(const InputEvent& event) {
    lastPosition = event.position;
    if (event.pointer == mouse)
        return;
    // A lifted or unknown id takes only a `PointerDown`; its stray moves and lifts change no
    // touch.
    const Touch now{event.pointer, event.position, event.kind == PointerUp};
    const auto touch = std::ranges::find(touches_, event.pointer, &Touch::id);
    if (touch == touches_.end() && event.kind == PointerDown)
        touches_.push_back(now);
    else if (touch != touches_.end() && (!touch->lifted || event.kind == PointerDown))
        *touch = now;
}
