#pragma once

#include "engine/scene/Component.h"

/// The castle's edit menu.
class MyCastleManager : public Component {
public:
    /// Builds the palette ahead of the menu's first opening.
    void StartLoadItems() {}
};
BOOST_DESCRIBE_STRUCT(MyCastleManager, (Component), ())
