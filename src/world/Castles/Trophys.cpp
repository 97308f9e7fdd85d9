/*
 * Moves the shared trophy models to the current castle's spot and shows those that are won. A
 * TrophysPlace is first given its sorting orders and hands them on when it starts. From then on
 * the shelf and the trophies check each frame whether to show.
 */
#include "world/Castles/Trophys.h"

#include "commerce/Trophies/TrophyManager.h"
#include "engine/scene/Node.h"

void Trophys::place(Vec2 pos, SortingLayer layerName, int layerOffset) {
    node().setWorldPosition(pos);
    for (const auto& model : node().children()) {
        if (auto* sprite = model->get<SpriteRenderer>()) {
            sprite->sortingLayer = layerName;
            // Children without a sprite use up no order: from 10, three sprites get 10, 11 and 12.
            sprite->sortingOrder = layerOffset++;
        }
    }
}

int TrophysPlace::takeSortingOrders(SortingLayer layer, int first) {
    constexpr int mostTrophies = 9;
    layerName = layer;
    layerOffset = first;
    return mostTrophies;
}

void TrophysPlace::onStart() {
    Trophys::instance->place(node().worldPosition(), layerName, layerOffset);
}

void TrophysPlace::onFrame() {
    if (auto* shelf = node().get<SpriteRenderer>())
        shelf->setEnabled(TrophyManager::isAnyActive());
}

void Trophy::onFrame() {
    node().require<SpriteRenderer>().setEnabled(TrophyManager::isActive(i));
}
