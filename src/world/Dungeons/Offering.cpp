/*
 * Builds the missions that a door and a boss ask for, with text keys made from the speaker and the
 * area's numbers.
 */
#include "world/Dungeons/Offering.h"

#include "world/Maps/Map.h"

#include <fmt/core.h>

namespace {

MissionGenericAttrs offering(std::string_view speaker, const Map& map) {
    MissionGenericAttrs mission;
    mission.nameText = fmt::format("{}_name_{}", speaker, levelKey(map));
    mission.text = fmt::format("{}_desc_{}", speaker, levelKey(map));
    mission.requirements = {{.type = RequireType::Item, .name = map.requireItem, .quantity = map.requireCount}};
    return mission;
}

}  // namespace

std::string levelKey(const Map& map) {
    // Saved doors use this too, so another format would lose their state. Map 2 at level 0 gives
    // "3_1".
    return fmt::format("{}_{}", map.mapID + 1, map.dungeonLevel + 1);
}

MissionGenericAttrs doorOffering(const Map& map) {
    return offering("dungeon", map);
}

MissionGenericAttrs bossOffering(const Map& map) {
    MissionGenericAttrs mission = offering("boss", map);
    // A boss may ask for nothing; a door keeps its requirement whatever the count.
    if (map.requireCount <= 0)
        mission.requirements.clear();
    return mission;
}
