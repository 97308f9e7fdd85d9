#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

/// Makes its item a power-up for battles.
class PowerupValues : public Component {
public:
    SpriteRef battleSprite;
    int type = 0;
    bool oneUse = true;  ///< Once a battle.
    float duration = 0;
    float factor = 1;

    bool equiped = false;
};
BOOST_DESCRIBE_STRUCT(PowerupValues, (Component), (battleSprite, type, oneUse, duration, factor))
