#pragma once

// The simple answers to a tap on the map, which reaches an object as the message OnClick.

#include "engine/content/Action.h"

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
