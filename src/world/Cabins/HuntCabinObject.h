#pragma once

#include "engine/scene/Component.h"

/// Makes its item a cabin, which hunts while the player is away.
class HuntCabinObject : public Component {
public:
    bool convertToMoney = false;  ///< It pays coins instead of monsters.
    float pricePerMonster = 100;
};
BOOST_DESCRIBE_STRUCT(HuntCabinObject, (Component), (convertToMoney, pricePerMonster))
