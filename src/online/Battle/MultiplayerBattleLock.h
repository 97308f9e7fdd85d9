#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Lasting.h"

/// While one is enabled, the player is not offered for invasion.
class MultiplayerBattleLock : public Component {
public:
    static bool isHeld() { return *locks > 0; }

private:
    static inline Lasting<int> locks;

    void onEnable() override { ++*locks; }
    void onDisable() override { --*locks; }
};
BOOST_DESCRIBE_STRUCT(MultiplayerBattleLock, (Component), ())
