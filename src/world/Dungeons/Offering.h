#pragma once

// What an area's forward door or its boss asks for.

#include "core/Missions/MissionGenericAttrs.h"

class Map;

/// Ends the keys of an area's door and texts. Both numbers count from one: "1_1" is the region above dungeon 0.
std::string levelKey(const Map& map);

MissionGenericAttrs doorOffering(const Map& map);
MissionGenericAttrs bossOffering(const Map& map);
