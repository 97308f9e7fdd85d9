#pragma once

#include "engine/scene/Component.h"

#include <string>

/// An area's entry on the world map. It gives the LockedView on its node the area's rank.
class MapLock : public Component {
public:
    std::string mapName;

    /// Sets out for the area, or says that the player's rank is too low.
    void go();
    /// For an entry that has no area yet.
    void commingSoon();

private:
    void onEnable() override;

    bool isLocked() const;
};
BOOST_DESCRIBE_STRUCT(MapLock, (Component), (mapName, go, commingSoon))
