/*
 * Adds the component classes for cameras, ground, tile layers, tile objects and the saving of maps
 * to the table passed by addAllTypes. Map and reward sections include some of the same tile
 * headers, but the tile classes enter the table here.
 */
#include "app/types/Types.h"
#include "core/Values/ManagerValues.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Navigation/Panels.h"
#include "world/Camera/MainCamera.h"
#include "world/Camera/TopCamera.h"
#include "world/Editor/DragDropObject.h"
#include "world/Editor/Manager.h"
#include "world/Ground/GroundRenderer.h"
#include "world/Ground/TileLayout.h"
#include "world/Persistence/DataProcess.h"
#include "world/Persistence/MapPersistence.h"
#include "world/Persistence/MapsPersistenceManager.h"
#include "world/TileSystem/EditableLayers.h"
#include "world/TileSystem/SimpleMapLayer.h"
#include "world/TileSystem/TileMapLayer.h"
#include "world/TileSystem/TileObjectUI.h"

void addTileTypes(ComponentTypes& types) {
    addTypes<Landscape, MainCamera>(types);
    addTypes<TopCamera>(types);
    addTypes<DragDropObject>(types);
    addTypes<Manager>(types);
    addTypes<GroundRenderer, TileLayout>(types);
    addTypes<DataProcess, MapPersistence, MapsPersistenceManager>(types);
    addTypes<EditableLayer, EditableLayers>(types);
    addTypes<SimpleMapLayer, TileMap, TileMapLayer, TileSize>(types);
    // TileObject.h is not among the includes above, so TileObject is declared through one of the
    // other headers, and removing an include that looks idle can break this list.
    addTypes<TileObject, TileObjectRotation, TileObjectSprite, TileObjectUI>(types);
}
