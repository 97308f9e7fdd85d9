/*
 * Chooses cells for wild monsters, places them there and removes them again. MonsterJumpGenerator
 * waits out its delay, then findCandidates collects the cells that suit the current turn and spawn
 * draws from them over one or more frames. A placed tile learns its monster through become. From
 * then on MonsterJump leaves the map by itself, when its animation ends or a hunt starts.
 */
#include "world/Maps/MonsterJump.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "core/Monsters/MonsterAttrs.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"
#include "world/Camera/MainCamera.h"
#include "world/Maps/MonsterMap.h"
#include "world/Maps/TapObjects.h"
#include "world/TileSystem/TileMapLayer.h"

void MonsterJump::become(const MonsterValues& monster) {
    monsterName = monster.name;
    portrait->sprite = monster.getSprite();
}

void MonsterJump::OnClick() {
    // If no hunt starts, the monster stays and can be tapped again until its animation ends.
    if (MonsterCatchManager::startHunt(monsterName))
        takeOffTheMap(node());
}

void MonsterJump::onFrame() {
    if (sprite->isFinished())
        takeOffTheMap(node());
}

MonsterJumpGenerator::Draw MonsterJumpGenerator::getActual(int i, int j) const {
    // selectMonster draws afresh, so two calls for the same cell can give different monsters.
    const MonsterValues* monster = MonsterAttrs::get(MonsterMap::selectMonster(i, j));
    if (!monster)
        return {};
    const Node* own = monster->tile.empty() ? nullptr : stage().prefab(monster->tile);
    return {monster, own ? own->get<TileObject>() : monsterBase.get()};
}

void MonsterJumpGenerator::onStart() {
    delay = stage().random.range(0, maxDelay);
}

void MonsterJumpGenerator::onFrame() {
    time += stage().time.delta;
    // The delay holds back only a new search; one with candidates left goes on at once. Time also
    // runs while the tutorial forbids enemies, so the wait may be over when it allows them.
    if ((candidates.empty() && time <= delay) || !TutorialManager::allowsEnemies())
        return;
    if (candidates.empty())
        candidates = findCandidates();
    // A search that finds no cell uses up its turn too: without a fitting ground cell, spawn
    // returns true at once and the water is next.
    if (!spawn())
        return;
    time = 0;
    mode = !mode;
    delay = stage().random.range(minDelay, maxDelay);
}

bool MonsterJumpGenerator::isReachable(Vec2 point) const {
    // In view, and its body, which stands on the point, out of the tutorial's shade.
    constexpr Vec2 body{40, 100};
    const Camera* camera = MainCamera::get() ? MainCamera::get()->node().get<Camera>() : nullptr;
    const Vec2 foot = camera ? camera->worldToScreen(point) : Vec2(0);
    // Two opposite corners stand for the body: a foot at (300, 500) on the screen tests (260, 500)
    // and (340, 600).
    return MainCamera::insideCamera(point) && (!camera || (TutorialManager::leavesOpen(foot - Vec2(body.x, 0)) &&
                                                           TutorialManager::leavesOpen(foot + body)));
}

std::vector<Cell> MonsterJumpGenerator::findCandidates() const {
    const TileMap& grid = objects->tileMap();
    std::vector<Cell> validPos;
    for (int i = 0; i < grid.lines; ++i) {
        for (int j = 0; j < grid.cols; ++j) {
            if (!isReachable(grid.cellCentre(i, j)))
                continue;
            const auto [monster, tile] = getActual(i, j);
            if (monster && monster->aquatic == mode && objects->validObject(tile, i, j, 0))
                validPos.push_back({i, j});
        }
    }
    return validPos;
}

bool MonsterJumpGenerator::spawn() {
    constexpr int cellsTriedAFrame = 8;
    // A monster behind a signpost or under a button would only tease: a tap on it would go elsewhere. The camera may
    // have moved since the search began.
    for (int tried = 0; tried < cellsTriedAFrame && !candidates.empty(); ++tried) {
        const auto pick = candidates.begin() + stage().random.below(std::ssize(candidates));
        const auto [i, j] = *pick;
        // The monster may differ from the one that qualified the cell, or be missing, for instance
        // when night has fallen during the search.
        const auto [monster, tile] = getActual(i, j);
        const Vec2 centre = objects->tileMap().cellCentre(i, j);
        if (monster && isReachable(centre) && isInPlainView(*tile, centre)) {
            // i and j are copies, so they outlive the list that pick points into.
            candidates.clear();
            if (TileObject* placed = objects->placeNew(tile, i, j))
                placed->node().require<MonsterJump>().become(*monster);
            return true;
        }
        // No cell is tried twice, so the search must end: 20 candidates last three frames at most,
        // with 8, 8 and 4 tries.
        candidates.erase(pick);
    }
    return candidates.empty();
}
