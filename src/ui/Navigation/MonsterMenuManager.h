#pragma once

#include "engine/scene/Component.h"

/// Opens the collection with the monsters menu, and now and then points out the baits or the power-ups, once each.
class MonsterMenuManager : public Component {
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(MonsterMenuManager, (Component), ())
