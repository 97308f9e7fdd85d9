/*
 * One counter runs through the whole walk: a sprite takes one order, and a SortingRange on the
 * same node takes the following ones.
 */
#include "ui/Behaviours/AutoLayer.h"

#include "engine/scene/Node.h"

void AutoLayer::updateLayers() {
    int order = 0;
    node().walk(Search::All, [&](const Node& each) {
        if (auto* renderer = each.get<SpriteRenderer>()) {
            renderer->sortingLayer = layerID;
            renderer->sortingOrder = order++;
        }
        if (auto* range = each.get<SortingRange>())
            order += range->takeSortingOrders(layerID, order);
    });
}
