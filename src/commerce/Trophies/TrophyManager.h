#pragma once

#include "engine/scene/Component.h"

/// The honours that the player has won.
class TrophyManager : public Component {
public:
    static void unlock(int /*i*/) {}
};
