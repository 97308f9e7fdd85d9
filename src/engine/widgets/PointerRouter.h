#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"

#include <map>

/// Follows each pointer from going down to lifting, and turns that into presses, clicks and drags.
class PointerRouter {
public:
    /// How far a pointer must travel to begin a drag, in layout units.
    static constexpr float dragThreshold = 14;

    /// `hit` is the node under the pointer, or null.
    void down(const InputEvent& input, Node* hit);
    void move(const InputEvent& input);
    void up(const InputEvent& input, Node* hit);
    void scroll(const InputEvent& input, Node* hit);
    /// Ends every press and drag without a click.
    void cancel();

    /// The node whose handlers would hear a click on `hit`; null when there is none or its control is locked.
    static Node* clickTarget(Node* hit);

private:
    struct Gesture {
        PointerEvent event;
        Ref<Node> hit;
        Ref<Node> pressed;
        Ref<Node> clicked;
        Ref<Node> dragged;
        bool passedThreshold = false;
    };

    static void beginDrag(Gesture& gesture);
    static void release(Gesture& gesture);
    static void endDrag(const Gesture& gesture);

    std::map<int, Gesture> gestures;
};
