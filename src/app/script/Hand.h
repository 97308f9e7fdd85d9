#pragma once

#include "engine/input/Input.h"

#include <functional>

/// Makes a player's gestures out of input events, letting frames pass between them as a real hand would.
class Hand {
public:
    explicit Hand(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

    void tap(Vec2 point);
    /// Two fingers at once, as a careless thumb and forefinger would.
    void tapBoth(Vec2 first, Vec2 second);
    /// Rests before it lets go, so that nothing is flung.
    void drag(Vec2 from, Vec2 to);
    /// Two fingers about `centre`, whose distance grows by `factor`.
    void pinch(Vec2 centre, float factor);
    void scroll(Vec2 point, float notches);
    void press(Key key);
    void type(std::string text);

private:
    struct Stroke {
        Vec2 from, to;
    };

    void sweep(std::initializer_list<Stroke> fingers);

    std::function<void()> runFrame;
};
