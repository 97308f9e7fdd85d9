/*
 * Stores and restores the start of each cabin's load, under keys made of the layer's prefix and
 * the cell. Enabling raises the started flag, and the next onFrame restores the times and lowers
 * it.
 */
#include "world/Cabins/HuntCabinsMap.h"

#include "engine/scene/Node.h"
#include "world/Cabins/HuntCabinObject.h"
#include "world/Persistence/MapPersistence.h"
#include "world/TileSystem/TileMapLayer.h"

#include <fmt/core.h>

void HuntCabinsMap::onFrame() {
    if (!std::exchange(started, false))
        return;
    forEachCabin([](HuntCabinObject& cabin, const std::string& key) {
        // A cell with no stored time falls back to now, so its cabin begins with an empty bar.
        cabin.t = SecurePrefs::instance->getDate(key, DateTime::now());
    });
}

void HuntCabinsMap::onSave(SecurePrefs& prefs) {
    // Until the restore has run, the cabins hold the time of their own startLoad, which would
    // overwrite the stored one.
    if (!started)
        forEachCabin([&](const HuntCabinObject& cabin, const std::string& key) { prefs.set(key, cabin.t); });
}

void HuntCabinsMap::forEachCabin(const std::function<void(HuntCabinObject&, const std::string&)>& visit) const {
    const auto& layer = node().require<MapPersistence>();
    const TileMap& grid = layer.map->tileMap();
    for (int i = 0; i < grid.lines; ++i) {
        for (int j = 0; j < grid.cols; ++j) {
            const TileObject* o = layer.map->getObject(i, j);
            if (auto* cabin = o ? o->node().get<HuntCabinObject>() : nullptr)
                visit(*cabin, fmt::format("{}huntCabin{},{}.t=", layer.preName, i, j));
        }
    }
}
