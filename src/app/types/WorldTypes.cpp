#include "app/types/Types.h"
#include "engine/content/Fields.h"
#include "world/Castles/MyCastleManager.h"
#include "world/Dragons/Dragon.h"

void addWorldTypes(ComponentTypes& types) {
    addTypes<MyCastleManager>(types);
    addTypes<Dragon>(types);
}
