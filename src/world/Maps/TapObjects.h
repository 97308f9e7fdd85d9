#pragma once

// The simple answers to a tap on the map, which reaches an object as the message OnClick.

#include "engine/content/Action.h"
#include "support/Math.h"

class TileObject;

/// Does what content binds to it, once the tutorial is over: it leads off the map, or to what the guide's shade would
/// cover, and the tutorial would be left waiting for a monster on a map that is gone.
class MapButton : public Component {
public:
    Action onClick;

    void OnClick();
};
BOOST_DESCRIBE_STRUCT(MapButton, (Component), (onClick, OnClick))

/// Rocks, by the Shake on its node.
class ClickTile : public Component {
public:
    void OnClick();
};
BOOST_DESCRIBE_STRUCT(ClickTile, (Component), (OnClick))

/// For a button that leads to something still to come.
class CommingSoon : public Component {
public:
    void press();
};
BOOST_DESCRIBE_STRUCT(CommingSoon, (Component), (press))

/// Frees the cells of the TileObject on that node, and destroys it. It takes no second tap within the frame.
void takeOffTheMap(Node& object);

/// Whether a tap anywhere on the template's circle, were it to stand at `foot`, would go to it and not to an object in
/// front of it. A template without a circle takes no taps, and is never in the way.
bool isWithinReach(const TileObject& tile, Vec2 foot);
/// Whether, besides, the whole circle is on the screen and no control covers any of it.
bool isInPlainView(const TileObject& tile, Vec2 foot);
