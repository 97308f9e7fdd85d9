/*
 * Simple actions on the node or on a component it must carry, except startBattleCount(), which
 * raises a flag on the shared MonsterCatchManager.
 */
#include "ui/Behaviours/Disable.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Canvas.h"

namespace {

constexpr int restingOrder = 1;
constexpr int liftedOrder = 2;

}  // namespace

void Disable::disable() {
    node().hide();
}

void Disable::disableThisAnimator() {
    node().require<Animator>().setEnabled(false);
}

void Disable::activeCanvasSortingOrder() {
    auto& canvas = node().require<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = liftedOrder;
}

// Undoes the lift with fixed values, not with those the canvas had before.
void Disable::deactiveCanvasSortingOrder() {
    auto& canvas = node().require<Canvas>();
    canvas.overrideSorting = false;
    canvas.sortingOrder = restingOrder;
}

void Disable::startBattleCount() {
    MonsterCatchManager::instance->startBattleCount = true;
}

void Disable::DestroyThisGameobject() {
    node().destroy();
}

void Disable::onDisable() {
    // Takes the whole node along, not just this component.
    if (destroyOnDisable)
        node().destroy();
}
