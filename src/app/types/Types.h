#pragma once

class ComponentTypes;

/// The table of every component class that content may name.
void addAllTypes(ComponentTypes& types);

// Its sections. They are slow to compile, so each is a file of its own.
void addArenaTypes(ComponentTypes& types);
void addBattleTypes(ComponentTypes& types);
void addCastleTypes(ComponentTypes& types);
void addCatalogueTypes(ComponentTypes& types);
void addCollectionTypes(ComponentTypes& types);
void addCommerceTypes(ComponentTypes& types);
void addCoreTypes(ComponentTypes& types);
void addMapTypes(ComponentTypes& types);
void addDungeonTypes(ComponentTypes& types);
void addOnlineTypes(ComponentTypes& types);
void addDuelTypes(ComponentTypes& types);
void addRewardTypes(ComponentTypes& types);
void addShellTypes(ComponentTypes& types);
void addShopTypes(ComponentTypes& types);
void addProgressTypes(ComponentTypes& types);
void addUiKitTypes(ComponentTypes& types);
void addStoreTypes(ComponentTypes& types);
void addTileTypes(ComponentTypes& types);
void addPlatformTypes(ComponentTypes& types);
void addUiTypes(ComponentTypes& types);
void addWorldTypes(ComponentTypes& types);
