#pragma once

#include "engine/scene/Component.h"

/// What an animation's events can do to their own node.
class Disable : public Component {
public:
    bool destroyOnDisable = false;

    void disable();
    void disableThisAnimator();
    /// Lifts the node's canvas over the rest of the interface, until the next operation.
    void activeCanvasSortingOrder();
    void deactiveCanvasSortingOrder();
    /// Lets the monster of a battle attack.
    void startBattleCount();
    void DestroyThisGameobject();

private:
    void onDisable() override;
};
BOOST_DESCRIBE_STRUCT(Disable, (Component),
                      (destroyOnDisable, disable, disableThisAnimator, activeCanvasSortingOrder,
                       deactiveCanvasSortingOrder, startBattleCount, DestroyThisGameobject))

// Markers, which do nothing.

class InvertSprite : public Component {};
BOOST_DESCRIBE_STRUCT(InvertSprite, (Component), ())

class ObjectGenerator : public Component {};
BOOST_DESCRIBE_STRUCT(ObjectGenerator, (Component), ())
