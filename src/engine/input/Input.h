#pragma once

#include "support/Current.h"
#include "support/Math.h"

#include <set>
#include <span>
#include <string>
#include <vector>

enum class PointerButton { Primary, Secondary, Middle };

/// The keys that the game has a use for. Escape is `Back`.
enum class Key { Back, Left, Right, Up, Down, Control, Backspace, Delete, Home, End, Enter };

/// One thing that the player did.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text };

    Kind kind;
    int pointer = 0;
    PointerButton button = PointerButton::Primary;
    Vec2 position{0};
    Vec2 wheel{0};
    Key key = Key::Back;
    std::string text{};
};

/// A finger on the screen.
struct Touch {
    int id;
    Vec2 position;
    bool lifted = false;  ///< A touch still counts during the frame in which it ends.
};

/// The player's fingers, mouse and keyboard. The window or a play script feeds it at any time, and what was fed takes
/// effect at the next `beginFrame`, so the answers hold still for a whole frame. Positions are in layout units from the
/// screen's bottom left corner.
class Input : public Current<Input> {
public:
    /// The pointer that is no finger. Fingers have any other id.
    static constexpr int mouse = -1;

    /// A text field has the keyboard, so the direction keys steer nothing else.
    bool isTyping = false;

    void pointerDown(int id, Vec2 position, PointerButton button = PointerButton::Primary);
    void pointerMove(int id, Vec2 position);
    void pointerUp(int id, Vec2 position, PointerButton button = PointerButton::Primary);
    /// `notches.y` is positive for a wheel rolled away from the player.
    void wheel(Vec2 position, Vec2 notches);
    /// Feed a held key's repeats too: they edit text, but are no new press.
    void keyDown(Key key);
    void keyUp(Key key);
    /// Typed text, in UTF-8.
    void type(std::string text);
    /// Lets go of every pointer and key without a click, as when the window loses focus.
    void releaseAll();

    /// Takes in what was fed since the last call. `Interface::dispatchInput` calls it.
    void beginFrame();

    /// This frame's events, oldest first.
    std::span<const InputEvent> events() const { return events_; }
    /// In the order they landed. The mouse is never among them.
    std::span<const Touch> touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Where any pointer was last seen.
    Vec2 pointerPosition() const { return lastPosition; }

    bool isHeld(Key key) const { return held.contains(key); }
    /// Whether it went down this frame.
    bool wasPressed(Key key) const { return pressed.contains(key); }
    bool wasBackPressed() const { return wasPressed(Key::Back); }
    /// Likewise, and nobody who asks later in the frame hears of it.
    bool takeBackPress() { return pressed.erase(Key::Back) > 0; }
    bool isControlHeld() const { return isHeld(Key::Control); }
    /// The direction keys: -1, 0 or 1 each way, with right and up positive.
    Vec2 axes() const;

private:
    void apply(const InputEvent& event);
    void track(const InputEvent& event);

    std::vector<InputEvent> pending;
    std::vector<InputEvent> events_;
    std::vector<Touch> touches_;
    std::set<Key> held;
    std::set<Key> pressed;
    Vec2 lastPosition{0};
};
