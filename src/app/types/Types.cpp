/*
 * Fills one table with the engine's types first and then with the 21 sections declared in Types.h.
 * A section that is declared but not called here still builds, yet its classes stay out of the
 * table.
 */
#include "app/types/Types.h"

#include "engine/EngineTypes.h"

void addAllTypes(ComponentTypes& types) {
    addEngineTypes(types);
    addArenaTypes(types);
    addBattleTypes(types);
    addCastleTypes(types);
    addCatalogueTypes(types);
    addCollectionTypes(types);
    addCommerceTypes(types);
    addCoreTypes(types);
    addMapTypes(types);
    addDungeonTypes(types);
    addOnlineTypes(types);
    addDuelTypes(types);
    addRewardTypes(types);
    addShellTypes(types);
    addShopTypes(types);
    addProgressTypes(types);
    addUiKitTypes(types);
    addStoreTypes(types);
    addTileTypes(types);
    addPlatformTypes(types);
    addUiTypes(types);
    addWorldTypes(types);
}
