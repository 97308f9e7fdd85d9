#pragma once

#include "tests/game/GameTest.h"
#include "world/TileSystem/TileMapLayer.h"

#include <fmt/core.h>

/// A grid with the real axes and catalogue. Its layer "Objects" is saved under the prefix "floor".
class TileTest : public GameTest {
protected:
    /// `rows` are separated by slashes. `more` is further top nodes.
    void loadFloor(std::string rows, const std::string& more = "") {
        for (std::size_t at; (at = rows.find('/')) != rows.npos;)
            rows.replace(at, 1, "\\n");
        load(R"(
            - {use: catalogue/all, name: Catalogue}
            - {use: world/camera, name: Camera}
            - {use: world/grids, name: Grids, DataProcess: {floorsPreNames: [floor], mapsPreNames: [map]}}
            - use: world/terrain
              name: Floor
              TileLayout: {palette: !include palettes/pinewood, rows: ")" +
             rows + R"("}
              children:
                - {name: Objects, MapPersistence: {preName: floor}, EditableLayer: {i: 2}})" +
             "\n\n" + more);
    }

    TileMapLayer& layer() { return at("Floor/Objects").require<TileMapLayer>(); }
    static TileObject* item(const std::string& name) {
        return &stage().prefab("Objects/Objects/" + name)->require<TileObject>();
    }

    /// Each object as "name line,column rotation; ", in the layer's order.
    std::string contents() {
        std::string text;
        for (const TileObject* o : layer().getObjects())
            text += fmt::format("{} {},{} r{}; ", o->name, o->i, o->j, o->rotation);
        return text;
    }
};
