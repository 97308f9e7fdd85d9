#pragma once

#include "engine/scene/Component.h"

/// The pop-up that shows while a live battle is being arranged. The battle's manager switches its node.
class MultiplayerWaitRoomScreen : public Component {
public:
    void show(int /*mode*/) {}
};
BOOST_DESCRIBE_STRUCT(MultiplayerWaitRoomScreen, (Component), ())
