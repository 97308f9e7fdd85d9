/*
 * Turns gestures into events on the current Input and calls runFrame between them, so that a press
 * and its release fall in different frames. Drags and pinches share sweep, which moves one pointer
 * per stroke. The frames run inside these calls, so a gesture is over when its method returns.
 */
#include "app/script/Hand.h"

void Hand::tap(Vec2 point) {
    Input::current().pointerDown(0, point);
    runFrame();
    Input::current().pointerUp(0, point);
    runFrame();
}

void Hand::tapBoth(Vec2 first, Vec2 second) {
    Input::current().pointerDown(0, first);
    Input::current().pointerDown(1, second);
    runFrame();
    Input::current().pointerUp(0, first);
    Input::current().pointerUp(1, second);
    runFrame();
}

void Hand::drag(Vec2 from, Vec2 to) {
    sweep({{from, to}});
}

// Each finger starts 120 from the centre; a factor of 2 takes them out to 240 and a factor of 0
// brings them together.
void Hand::pinch(Vec2 centre, float factor) {
    const Vec2 reach(120, 0);
    sweep({{centre - reach, centre - reach * factor}, {centre + reach, centre + reach * factor}});
}

void Hand::scroll(Vec2 point, float notches) {
    Input::current().wheel(point, {0, notches});
    runFrame();
}

void Hand::press(Key key) {
    Input::current().keyDown(key);
    runFrame();
    Input::current().keyUp(key);
    runFrame();
}

void Hand::type(std::string text) {
    Input::current().type(std::move(text));
    runFrame();
}

// Frame 0 puts the fingers down, frames 1 to 16 move them, 17 to 25 hold them still and 26 lifts
// them. All fingers are updated before the frame runs, so they move together.
void Hand::sweep(std::initializer_list<Stroke> fingers) {
    constexpr int movingFrames = 16;
    constexpr int lastFrame = movingFrames + 10;
    for (int frame = 0; frame <= lastFrame; ++frame) {
        for (int id = 0; const Stroke& finger : fingers) {
            const Vec2 point = blend(finger.from, finger.to, clamp01(static_cast<float>(frame) / movingFrames));
            if (frame == 0)
                Input::current().pointerDown(id, point);
            else if (frame <= movingFrames)
                Input::current().pointerMove(id, point);
            else if (frame == lastFrame)
                Input::current().pointerUp(id, point);
            ++id;
        }
        runFrame();
    }
}
