/*
 * Runs an area from its opening to its removal, and checks its content in onCheck. While the area
 * is enabled, onEnable and onFrame tell BattleBackdrop which scenery to expect. The first frame
 * after the tutorial also places the chest and the merchant, each in a cell from drawFreeCell, and
 * hasSpawned keeps that to one attempt per area. belongsToHost, fixed on creation, keeps an area
 * opened on a visit from placing or resetting the player's merchant.
 */
#include "world/Maps/Map.h"

#include "battle/Views/BattleBackdrop.h"
#include "commerce/Merchant/MerchantManager.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Values/CatalogueChecks.h"
#include "engine/content/Content.h"
#include "engine/render/Collider.h"
#include "engine/render/LiveList.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "world/Dungeons/DungeonBossButton.h"
#include "world/Dungeons/DungeonDoorButton.h"
#include "world/Dungeons/Offering.h"
#include "world/Maps/Container.h"
#include "world/Maps/MonsterJump.h"
#include "world/Maps/MonsterMap.h"
#include "world/Maps/TapObjects.h"
#include "world/TileSystem/MapLayer.h"

DungeonDoorButton* Map::getNextDoor() const {
    // A door with prev set leads back, so the first one without it is the way forward.
    for (DungeonDoorButton* door : objects->node().findAllBelow<DungeonDoorButton>(Search::All))
        if (!door->prev)
            return door;
    return nullptr;
}

DungeonBossButton* Map::getBoss() const {
    return objects->node().findBelow<DungeonBossButton>(Search::All);
}

std::optional<Cell> Map::drawFreeCell(const TileObject* tile) const {
    constexpr int mostDraws = 100;
    const TileMap& grid = objects->tileMap();
    for (int draw = 0; draw < mostDraws; ++draw) {
        const Cell cell{stage().random.below(grid.lines), stage().random.below(grid.cols)};
        const Vec2 centre = grid.cellCentre(cell.i, cell.j);
        // The order matters for cost: the hit tests of isInPlainView run only for cells where the
        // template fits.
        if (objects->validObject(tile, cell.i, cell.j, 0) && isInPlainView(*tile, centre))
            return cell;
    }
    // On a crowded or covered map the draws can run out though a free cell remains. The callers
    // then place nothing.
    return std::nullopt;
}

void Map::onCheck(ContentCheck& check) const {
    check.require(objects, "has no object layer");
    checkText(check, name);
    checkDungeon(check);
}

void Map::checkDungeon(ContentCheck& check) const {
    // An empty name means that there is no area on that side, which is allowed.
    for (const std::string& area : {prevDungeon, nextDungeon})
        check.require(area.empty() || Content::current().hasDocument("Objects/Maps/" + area), "has no area " + area);
    // The boss comes first: in an area with both a boss and a next area, only the boss's offering
    // is checked.
    if (!bossMonsterName.empty())
        bossOffering(*this).check(check, node());
    else if (!nextDungeon.empty())
        doorOffering(*this).check(check, node());
}

void Map::onCreate() {
    belongsToHost = MultiplayerSocial::isView();
}

void Map::onEnable() {
    const MonsterMap* monsters = node().get<MonsterMap>();
    BattleBackdrop::expect(monsters ? monsters->section : MonsterSection::None, monsters ? monsters->dungeonLevel : 0);
}

void Map::onFrame() {
    // Starts from null in each frame, so the expectation ends once the legend has left. With
    // several legends about, the last in the list counts.
    const MonsterValues* legend = nullptr;
    for (const MonsterJump* jump : liveList<MonsterJump>())
        if (const MonsterValues* monster = MonsterAttrs::get(jump->monsterName);
            monster && monster->section == MonsterSection::Legend)
            legend = monster;
    BattleBackdrop::expectLegend(legend);

    if (hasSpawned || !TutorialManager::isFinish())
        return;
    // Set before the draws, so a failed one is not repeated in the next frame.
    hasSpawned = true;
    spawnChest();
    spawnMerchant();
}

void Map::onDisable() {
    // onFrame no longer runs to withdraw the legend, so it is done here.
    BattleBackdrop::expectLegend(nullptr);
}

void Map::onDestroy() {
    if (MerchantManager::instance && !belongsToHost)
        MerchantManager::instance->reset();
}

void Map::spawnChest() {
    if (!ContainerManager::getSpawn() || MultiplayerSocial::isView())
        return;
    const TileObject* common = ContainerManager::getContainerBase();
    if (const auto cell = drawFreeCell(common))
        objects->placeNew(container ? container.get() : common, cell->i, cell->j);
}

void Map::spawnMerchant() {
    MerchantManager* merchant = MerchantManager::instance;
    // The two tests differ: belongsToHost also covers a visit that has ended since the area
    // opened, and isView one that began after it.
    if (!merchant || merchant->isCooldown() || belongsToHost || MultiplayerSocial::isView())
        return;
    if (const auto cell = drawFreeCell(merchant->tileBase)) {
        // Called only once a cell is found, so a failed draw leaves the merchant as he was.
        merchant->forceUpdate();
        objects->placeNew(merchant->tileBase, cell->i, cell->j);
    }
}
