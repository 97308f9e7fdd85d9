#pragma once

#include "engine/scene/Component.h"

class TileObject;

/// Base of the labels and menus that follow a tile object on the screen.
class TileObjectUI : public Component {
public:
    /// Whether every object that uses it gets a copy. Otherwise the editor lends this one to the selected object.
    bool all = false;
    Ref<TileObject> o;  ///< The object that it follows now.
};
BOOST_DESCRIBE_STRUCT(TileObjectUI, (Component), (all))
