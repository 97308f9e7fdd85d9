/*
 * Keeps the shared slots in step with the layers that are enabled. Adding and removing both raise
 * the dirty flag, which stays up until isDirt reads it, and both need EditableLayers::e to be set
 * already.
 */
#include "world/TileSystem/EditableLayers.h"

#include "engine/scene/Node.h"
#include "world/TileSystem/MapLayer.h"

void EditableLayer::onEnable() {
    EditableLayers::add(*this);
}

void EditableLayer::onDisable() {
    EditableLayers::remove(*this);
}

void EditableLayer::onCheck(ContentCheck& check) const {
    check.require(i >= 0 && i < EditableLayers::slotCount, "there is no such slot");
    check.require(node().get<MapLayer>(), "it needs a layer beside it");
}

void EditableLayers::add(EditableLayer& layer) {
    // A later layer takes the slot over from an earlier one. An index outside the slots makes at()
    // throw.
    e->layers.at(layer.i) = &layer;
    e->dirt = true;
}

void EditableLayers::remove(EditableLayer& layer) {
    // The next floor or area may have taken the slot before this one goes.
    if (e->layers.at(layer.i) == &layer)
        e->layers[layer.i] = nullptr;
    e->dirt = true;
}

TileMap* EditableLayers::getMap() {
    for (const EditableLayer* layer : get())
        if (layer)
            return layer->node().findAbove<TileMap>();
    return nullptr;
}
