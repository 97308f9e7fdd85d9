/*
 * Adds the three trophy classes to the table of component types.
 */
#include "app/types/Types.h"
#include "engine/content/Fields.h"
#include "world/Castles/Trophys.h"

void addWorldTypes(ComponentTypes& types) {
    addTypes<Trophy, Trophys, TrophysPlace>(types);
}
