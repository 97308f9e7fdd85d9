#pragma once

#include "engine/scene/Node.h"

/// Shows the invitation to build for as long as the player is at home and owns no castle.
class EmptyPlot : public Component {
public:
    std::vector<Ref<Node>> views;

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(EmptyPlot, (Component), (views))

/// The way from the castle straight to the world map. `button` shows only while there is a castle.
class MyCastleButton : public Component {
public:
    Ref<Node> button;

    /// Does nothing while the castle is still being built.
    static void press();

private:
    void onEnable() override { onFrame(); }
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(MyCastleButton, (Component), (button, press))

/// Shows what the TopCamera sees, in the RawImage on its node.
class TopUI : public Component {
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(TopUI, (Component), ())
