/*
 * Turns SDL events into calls on `Input`, choosing the handler by the event's type. Mouse
 * positions are divided by the window's size, while fingers already come as fractions of it; both
 * then become points of the current Screen. Buttons and keys that the tables lack are dropped.
 */
#include "engine/backend/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL_events.h>

#include <limits>
#include <map>

namespace {

/// From fractions of the window, measured from its top left.
Vec2 screenPoint(Vec2 fraction) {
    return Screen::current().pointAt(fraction);
}

void feedButton(const SDL_MouseButtonEvent& event, Vec2 windowSize, Input& input) {
    static const std::map<Uint8, PointerButton> buttons = {
        {SDL_BUTTON_LEFT, PointerButton::Primary},
        {SDL_BUTTON_RIGHT, PointerButton::Secondary},
        {SDL_BUTTON_MIDDLE, PointerButton::Middle},
    };
    const auto button = buttons.find(event.button);
    if (button == buttons.end())
        return;
    // In a window 800 wide, x = 200 becomes 0.25.
    const Vec2 position = screenPoint(Vec2(event.x, event.y) / windowSize);
    if (event.state == SDL_PRESSED)
        input.pointerDown(Input::mouse, position, button->second);
    else
        input.pointerUp(Input::mouse, position, button->second);
}

void feedFinger(const SDL_TouchFingerEvent& event, Input& input) {
    // A touchpad reports its fingers too, but they are already moving the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result fits an int and is
    // never negative.
    const int id = int(event.fingerId & std::numeric_limits<int>::max());
    const Vec2 position = screenPoint({event.x, event.y});
    if (event.type == SDL_FINGERDOWN)
        input.pointerDown(id, position);
    else if (event.type == SDL_FINGERUP)
        input.pointerUp(id, position);
    else
        input.pointerMove(id, position);
}

void feedKey(const SDL_KeyboardEvent& event, Input& input) {
    static const std::map<SDL_Keycode, Key> keys = {
        {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},   {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
        {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},  {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    };
    // Looked up by keycode, which follows the keyboard's layout, and not by the key's place.
    const auto key = keys.find(event.keysym.sym);
    if (key == keys.end())
        return;
    // SDL repeats the press while a key is held, so `keyDown` can come several times before one
    // `keyUp`.
    if (event.state == SDL_PRESSED)
        input.keyDown(key->second);
    else
        input.keyUp(key->second);
}

}  // namespace

void feedInput(const SDL_Event& event, Vec2 windowSize, Input& input) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return feedButton(event.button, windowSize, input);
    case SDL_MOUSEMOTION:
        return input.pointerMove(Input::mouse, screenPoint(Vec2(event.motion.x, event.motion.y) / windowSize));
    case SDL_MOUSEWHEEL:
        // The precise amounts keep the fractions of a step that smooth wheels and touchpads
        // report.
        return input.wheel(screenPoint(Vec2(event.wheel.mouseX, event.wheel.mouseY) / windowSize),
                           {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return feedFinger(event.tfinger, input);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return feedKey(event.key, input);
    // Typed text comes as UTF-8 in an event of its own, after the layout and any input method have
    // been applied, so `feedKey` needs no letters.
    case SDL_TEXTINPUT: return input.type(event.text.text);
    default: return;
    }
}
