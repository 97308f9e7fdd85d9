/*
 * Turns reported defeats into short-lived skulls on the map's object layer. playerDeath places a
 * copy of the template on a random free cell and hands it the name and replay. From there the
 * skull looks after itself: it joins the arena's list when it starts, leaves the map when its
 * animation has finished, and drops out of the list when destroyed. The static instance connects
 * the two, so a skull leaves the list alone when no arena is set.
 */
#include "world/Arena/PVPArena.h"

#include "battle/Event/BattleEventManager.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Reader.h"
#include "engine/scene/Stage.h"
#include "world/Camera/MainCamera.h"
#include "world/Maps/Map.h"
#include "world/Maps/TapObjects.h"
#include "world/TileSystem/MapLayer.h"

namespace {

std::vector<Cell> freeCellsInView(const MapLayer& layer, const TileObject* tile) {
    const TileMap& grid = layer.tileMap();
    std::vector<Cell> cells;
    for (int i = 0; i < grid.lines; ++i)
        for (int j = 0; j < grid.cols; ++j)
            if (layer.validObject(tile, i, j, 0) && MainCamera::insideCamera(grid.tileToPoint(i, j)))
                cells.push_back({i, j});
    return cells;
}

}  // namespace

void PVPArena::playerDeath(const std::string& name, const std::optional<BattleReplay>& replay) {
    // The list grows in PVPSkull::onStart and not here, so this counts skulls that have started.
    if (std::ssize(skulls) >= maxSkulls)
        return;
    MapLayer& objects = *node().require<Map>().objects;
    const std::vector<Cell> cells = freeCellsInView(objects, skull);
    // The random draw below needs at least one cell to choose from.
    if (cells.empty())
        return;
    const Cell cell = cells[stage().random.below(std::ssize(cells))];
    auto& placed = objects.placeNew(skull, cell.i, cell.j)->node().require<PVPSkull>();
    placed.playerName = name;
    placed.replay = replay;
}

void PVPArena::test() {
    playerDeath("Normal" + std::to_string(1 + stage().random.below(9)), std::nullopt);
}

void PVPArena::addSkull(PVPSkull& added) {
    skulls.push_back(&added);
}

void PVPArena::removeSkull(const PVPSkull& removed) {
    // Entries that have become null go together with the removed one, so they do not count towards
    // maxSkulls.
    std::erase_if(skulls, [&](const PVPSkull* each) { return !each || each == &removed; });
}

void PVPArena::onCheck(ContentCheck& check) const {
    check.require(node().get<Map>(), "it needs a Map beside it");
    check.require(skull && skull->node().get<PVPSkull>(), "it needs the template of a skull");
}

void PVPArena::onEnable() {
    instance = this;
    skulls.clear();
}

void PVPArena::onDisable() {
    // Another arena may have been enabled before this one is disabled, and its registration must
    // survive.
    if (instance == this)
        instance = nullptr;
}

void PVPSkull::OnClick() {
    if (replay)
        MonsterCatchManager::replayHunt(*replay);
}

void PVPSkull::onStart() {
    if (PVPArena::instance)
        PVPArena::instance->addSkull(*this);
}

void PVPSkull::onFrame() {
    if (sprite->isFinished())
        takeOffTheMap(node());
}

void PVPSkull::onDestroy() {
    if (PVPArena::instance)
        PVPArena::instance->removeSkull(*this);
}

void PVPKing::OnClick() {
    BattleEventManager::instance->show();
}
