#pragma once

#include "engine/scene/Node.h"

/// A view that folds away into a button. It is unfolded whenever its node is shown.
class UpDown : public Component {
public:
    Ref<Node> view;
    Ref<Node> upButton;

    void down() { fold(true); }
    void up() { fold(false); }

private:
    void onEnable() override { up(); }
    void fold(bool isDown);
};
BOOST_DESCRIBE_STRUCT(UpDown, (Component), (view, upButton, down, up))

/// A panel that slides out by `offset` and back. It is in place whenever its node is shown.
class ShowHideArea : public Component {
public:
    Vec2 offset{0};
    float smooth = 5;  ///< Each physics step covers one part in this many of the way that is left.

    void setActive(bool a) { active = a; }

private:
    void onCreate() override { startPos = node().position(); }
    void onEnable() override;
    void onPhysicsStep() override;

    Vec2 startPos{0};
    bool active = true;
};
BOOST_DESCRIBE_STRUCT(ShowHideArea, (Component), (offset, smooth, setActive))
