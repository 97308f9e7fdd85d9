#pragma once

#include "world/Ground/GroundPalette.h"
#include "world/TileSystem/TileSize.h"

class MapLayer;
class SimpleMapLayer;
class TileObject;

/// What a symbol of a layout stands for, if not for bare ground.
struct LegendEntry {
    Ref<TileObject> object;  ///< Its template.
    int r = 0;
    std::string ground = ".";  ///< The symbol of what is under it.
    Ref<MapLayer> layer;       ///< The layout's `objects` unless given.
};
BOOST_DESCRIBE_STRUCT(LegendEntry, (), (object, r, ground, layer))

/// The ground of every cell of a layout. It points into the layout, which must outlive it.
class Terrain {
public:
    struct Ground {
        GroundKind kind{Footing::None};
        const GroundLook* look = nullptr;  ///< Null where the backdrop shows.
    };

    Terrain(int lines, int cols) : lines(lines), cols(cols), cells(lines * cols + 1) {}

    const int lines;
    const int cols;

    /// Outside the grid there is nothing.
    const Ground& at(Cell cell) const { return cells[indexOf(cell)]; }
    Ground& at(Cell cell) { return cells[indexOf(cell)]; }
    /// The far ones first.
    std::vector<Cell> backToFront() const;

private:
    std::size_t indexOf(Cell cell) const {
        return cell.i >= 0 && cell.i < lines && cell.j >= 0 && cell.j < cols ? cell.i * cols + cell.j
                                                                             : cells.size() - 1;
    }

    std::vector<Ground> cells;
};

/// Lays out the TileMap on its node from rows of symbols; docs/content.md gives the format. It does so as soon as it is
/// read, by giving the map its size and the layers their presets, so nothing can start before the ground is there.
class TileLayout : public Component {
public:
    std::string rows;  ///< The last is line 0. Blanks are ignored.
    std::map<std::string, LegendEntry> legend;
    std::map<std::string, GroundKind> kinds;
    GroundPalette palette;

    Ref<MapLayer> objects;
    // Each is optional, and is marked where the footing is as it says.
    Ref<SimpleMapLayer> land;
    Ref<SimpleMapLayer> water;
    Ref<SimpleMapLayer> dry;  ///< Wherever there is no water.

    Terrain terrain() const;

    void onCheck(ContentCheck& check) const override;

private:
    class Symbols;
    struct Placement;

    void onRead() override;

    const std::string& groundUnder(const std::string& symbol) const;
    MapLayer* layerOf(const LegendEntry& entry) const { return entry.layer ? entry.layer : objects; }
    std::vector<Placement> placements(const Symbols& symbols) const;
    void checkLegend(ContentCheck& check) const;
    void checkGround(ContentCheck& check, const Symbols& symbols) const;
    void checkPlacement(ContentCheck& check, const Symbols& symbols, const Placement& placement) const;
};
BOOST_DESCRIBE_STRUCT(TileLayout, (Component), (rows, legend, kinds, palette, objects, land, water, dry))
