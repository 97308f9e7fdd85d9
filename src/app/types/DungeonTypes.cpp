/*
 * Adds the components for missions, dungeon doors and bosses, and hunting cabins to the caller's
 * table.
 */
#include "app/types/Types.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Map/MapOverlays.h"
#include "ui/Missions/DialogNPC.h"
#include "ui/Missions/GenericNPC.h"
#include "ui/Missions/MissionRows.h"
#include "ui/Missions/MissionScreen.h"
#include "ui/PopUps/Reward.h"
#include "world/Cabins/AreaMap.h"
#include "world/Cabins/HuntCabinObject.h"
#include "world/Cabins/HuntCabinsMap.h"
#include "world/Dungeons/DungeonBossButton.h"
#include "world/Dungeons/DungeonDoorButton.h"
#include "world/TileSystem/SimpleMapLayer.h"

void addDungeonTypes(ComponentTypes& types) {
    addTypes<MissionScreen, DialogNPC, MissionMonster>(types);
    // The generic screen and character are types of their own beside MissionScreen and DialogNPC,
    // so both sets are named.
    addTypes<GenericMissionScreen, GenericNPC, MissionRequire>(types);
    addTypes<DungeonDoorButton, DungeonBossButton, DungeonDoorUI>(types);
    addTypes<HuntCabinObject, HuntCabinsMap, HuntCabinUI, AreaMap>(types);
}
