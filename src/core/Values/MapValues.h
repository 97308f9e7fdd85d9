#pragma once

#include "engine/scene/Component.h"

#include <string>

/// A region of the world map, and the rank that opens it.
class MapValues : public Component {
public:
    bool isLocked = true;
    std::string showName;
    std::string analyticsName;  ///< Stands for the node's name in remote values, if given.
    int dungeonLevel = 0;
    int price = 0;
    int minRank = 0;

    int getMinRank() const;
};
BOOST_DESCRIBE_STRUCT(MapValues, (Component), (isLocked, showName, analyticsName, dungeonLevel, price, minRank))
