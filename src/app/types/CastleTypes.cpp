/*
 * Adds the components for castles, their floors and screens, and dragons to the caller's table.
 */
#include "app/types/Types.h"
#include "commerce/Trophies/TrophyManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Behaviours/SelectButton.h"
#include "ui/Item/DynamicList.h"
#include "world/Castles/Castle.h"
#include "world/Castles/CastleScreens.h"
#include "world/Castles/CastleSelectItem.h"
#include "world/Castles/Castles.h"
#include "world/Castles/FloorButtons.h"
#include "world/Castles/MyCastleManager.h"
#include "world/Dragons/Dragon.h"
#include "world/Dragons/Dragonport.h"
#include "world/Dragons/DragonsViewManager.h"
#include "world/TileSystem/TileObject.h"

void addCastleTypes(ComponentTypes& types) {
    addTypes<AllBuilder, Castle, CastleFloor, CastleRender, Castles, HideInEdit>(types);
    addTypes<CastleScreenManager, MainScreenManager>(types);
    addTypes<CastleSelectItem, FloorButton, FloorButtons, MyCastleManager>(types);
    addTypes<Dragon, Dragonport, DragonportOrigin, DragonSelectItem, DragonsViewManager>(types);
    // TrophyManager comes from a commerce header but is added with the castles; addCommerceTypes()
    // does not list it, so look for it here before adding it elsewhere.
    addTypes<TrophyManager>(types);
}
