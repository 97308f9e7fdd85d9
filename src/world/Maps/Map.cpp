#include "world/Maps/Map.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "core/Values/CatalogueChecks.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "world/Maps/Container.h"
#include "world/TileSystem/MapLayer.h"

std::optional<Cell> Map::drawFreeCell(const TileObject* tile) const {
    constexpr int mostDraws = 100;
    const TileMap& grid = objects->tileMap();
    for (int draw = 0; draw < mostDraws; ++draw) {
        const Cell cell{stage().random.below(grid.lines), stage().random.below(grid.cols)};
        if (objects->validObject(tile, cell.i, cell.j, 0))
            return cell;
    }
    return std::nullopt;
}

void Map::onCheck(ContentCheck& check) const {
    check.require(objects, "has no object layer");
    checkText(check, name);
}

void Map::onFrame() {
    if (hasSpawned || !TutorialManager::isFinish())
        return;
    hasSpawned = true;
    spawnChest();
}

void Map::spawnChest() {
    if (!ContainerManager::getSpawn() || MultiplayerSocial::isView())
        return;
    const TileObject* common = ContainerManager::getContainerBase();
    if (const auto cell = drawFreeCell(common))
        objects->placeNew(container ? container.get() : common, cell->i, cell->j);
}
