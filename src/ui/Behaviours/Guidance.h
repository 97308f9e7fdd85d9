#pragma once

// What the tutorial lays over a screen.

#include "engine/scene/Component.h"
#include "support/Math.h"

#include <vector>

class Button;

/// Keeps its node at a widget. When that is gone it stays where it last was.
class Arrow : public Component {
public:
    Ref<Node> target;
    int child = -1;     ///< If not -1, it points at that child of the target.
    float xOffset = 0;  ///< 1 is the right edge.
    float yOffset = 0;  ///< 1 is the bottom edge.

    /// Goes to the target now, for one that has just moved in this frame.
    void follow();

private:
    void onEnable() override { follow(); }
    void onFrame() override { follow(); }

    Rect corners;
};
BOOST_DESCRIBE_STRUCT(Arrow, (Component), (target, child, xOffset, yOffset))

/// While live, locks the buttons that lay within its rectangle when it became so.
class BlockArea : public Component {
private:
    void onEnable() override;
    void onDisable() override;

    std::vector<Ref<Button>> buttons;
};
BOOST_DESCRIBE_STRUCT(BlockArea, (Component), ())
