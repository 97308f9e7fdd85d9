#include "app/types/Types.h"
#include "engine/content/Fields.h"
#include "world/Castles/MyCastleManager.h"
#include "world/Dragons/Dragon.h"
#include "world/Maps/DataProcess.h"
#include "world/TileSystem/TileObject.h"

void addWorldTypes(ComponentTypes& types) {
    addTypes<TileObject, Dragon, DataProcess>(types);
    addTypes<MyCastleManager>(types);
}
