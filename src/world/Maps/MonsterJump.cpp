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
    if (MonsterCatchManager::startHunt(monsterName))
        takeOffTheMap(node());
}

void MonsterJump::onFrame() {
    if (sprite->isFinished())
        takeOffTheMap(node());
}

MonsterJumpGenerator::Draw MonsterJumpGenerator::getActual(int i, int j) const {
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
    if (time <= delay || !TutorialManager::allowsEnemies())
        return;
    time = 0;
    spawn();
    mode = !mode;
    delay = stage().random.range(minDelay, maxDelay);
}

std::vector<Cell> MonsterJumpGenerator::findCandidates() const {
    const TileMap& grid = objects->tileMap();
    const Camera* camera = MainCamera::get() ? MainCamera::get()->node().get<Camera>() : nullptr;
    // Where a finger can reach it: in view, and its body, which stands on the point, out of the tutorial's shade.
    const auto isReachable = [&](Vec2 point) {
        constexpr Vec2 body{40, 100};
        const Vec2 foot = camera ? camera->worldToScreen(point) : Vec2(0);
        return MainCamera::insideCamera(point) && (!camera || (TutorialManager::leavesOpen(foot - Vec2(body.x, 0)) &&
                                                               TutorialManager::leavesOpen(foot + body)));
    };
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

void MonsterJumpGenerator::spawn() {
    std::vector<Cell> candidates = findCandidates();
    // A monster behind a signpost or under a button would only tease: a tap on it would go elsewhere.
    while (!candidates.empty()) {
        const auto pick = candidates.begin() + stage().random.below(std::ssize(candidates));
        const auto [i, j] = *pick;
        const auto [monster, tile] = getActual(i, j);
        const TileMap& grid = objects->tileMap();
        const Vec2 centre = grid.cellCentre(i, j);
        if (monster && isInPlainView(*tile, centre)) {
            if (TileObject* placed = objects->placeNew(tile, i, j))
                placed->node().require<MonsterJump>().become(*monster);
            return;
        }
        candidates.erase(pick);
    }
}
