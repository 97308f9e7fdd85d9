/*
 * Turns rows of symbols into a map: the size of the TileMap, the marks on the ground layers and
 * the objects to place. Symbols holds the text as a grid, terrain looks up the ground of each
 * cell, and placements groups cells into objects. onRead writes the results into the grid and the
 * layers, and onCheck goes through the same text and legend to report mistakes. Its ground check
 * looks at marks that onRead has added, so reading has to come first.
 */
#include "world/Ground/TileLayout.h"

#include "engine/scene/Node.h"
#include "support/Strings.h"
#include "world/TileSystem/SimpleMapLayer.h"
#include "world/TileSystem/TileMapLayer.h"

#include <fmt/core.h>

namespace {

template <class T>
const T* lookUp(const std::map<std::string, T>& table, const std::string& symbol) {
    const auto entry = table.find(symbol);
    return entry == table.end() ? nullptr : &entry->second;
}

/// Whether the layer is sure to be empty there when the map starts.
bool isBare(const MapLayer* ground, Cell cell) {
    // A layer of another class counts as not bare, and so does one with a tile preset anywhere,
    // since neither can be judged by its marks alone.
    const auto* simple = dynamic_cast<const SimpleMapLayer*>(ground);
    return simple && !simple->fill && simple->tilePlace.empty() && std::ranges::count(simple->marked, cell) == 0;
}

}  // namespace

/// The rows as a grid, as wide as the first.
class TileLayout::Symbols {
public:
    explicit Symbols(std::string text) {
        std::erase(text, ' ');
        // Empty lines are dropped and so take no line number.
        for (const std::string_view row : split(text, '\n'))
            if (!row.empty())
                rows.emplace_back(row);
    }

    int lines() const { return std::ssize(rows); }
    int cols() const { return rows.empty() ? 0 : std::ssize(rows.front()); }

    /// Empty outside the grid, and past the end of a short row.
    std::string at(Cell cell) const {
        const bool inside = cell.i >= 0 && cell.i < lines() && cell.j >= 0 && cell.j < std::ssize(rowOf(cell));
        return inside ? std::string(1, rowOf(cell)[cell.j]) : "";
    }

    /// Line after line, which brings an object's anchor before its other cells.
    std::vector<Cell> cells() const {
        std::vector<Cell> all;
        for (int i = 0; i < lines(); ++i)
            for (int j = 0; j < cols(); ++j)
                all.push_back({i, j});
        return all;
    }

    /// As a person counts them in the file.
    std::string describe(Cell cell) const { return fmt::format("row {}, column {}", lines() - cell.i, cell.j + 1); }

    std::vector<std::string> rows;

private:
    const std::string& rowOf(Cell cell) const { return rows[lines() - 1 - cell.i]; }
};

struct TileLayout::Placement {
    const LegendEntry* entry;
    Cell first;  ///< The cell whose symbol called for it.
    Cell anchor;
    std::vector<Cell> cells;
    bool overlaps = false;
};

std::vector<Cell> Terrain::backToFront() const {
    std::vector<Cell> order;
    for (int i = lines - 1; i >= 0; --i)
        for (int j = cols - 1; j >= 0; --j)
            order.push_back({i, j});
    return order;
}

// Without a legend entry this returns its own argument, so the result must not outlive that
// string.
const std::string& TileLayout::groundUnder(const std::string& symbol) const {
    const LegendEntry* entry = lookUp(legend, symbol);
    return entry ? entry->ground : symbol;
}

Terrain TileLayout::terrain() const {
    const Symbols symbols(rows);
    Terrain terrain(symbols.lines(), symbols.cols());
    for (const Cell cell : symbols.cells()) {
        // A copy, since groundUnder may return the temporary symbol, which is gone after this
        // statement.
        const std::string ground = groundUnder(symbols.at(cell));
        // A symbol of no known kind leaves the cell at Footing::None, with no look.
        if (const GroundKind* kind = lookUp(kinds, ground))
            terrain.at(cell) = {*kind, lookUp(palette.looks, ground)};
    }
    return terrain;
}

std::vector<TileLayout::Placement> TileLayout::placements(const Symbols& symbols) const {
    std::vector<Placement> found;
    std::vector<Cell> covered;
    const auto isCovered = [&](Cell cell) { return std::ranges::count(covered, cell) > 0; };
    for (const Cell cell : symbols.cells()) {
        const LegendEntry* entry = lookUp(legend, symbols.at(cell));
        // A covered cell belongs to an object already found. checkLegend reports the entries that
        // are passed over here for want of an object or rotation.
        if (!entry || !entry->object || !entry->object->hasRotation(entry->r) || isCovered(cell))
            continue;
        // The first cell listed by cellsAt is taken to be the one that the scan meets first. If it
        // lies at (0, 1) from the anchor, a symbol met at (2, 3) puts the anchor at (2, 2).
        const Cell intoBox = entry->object->cellsAt({}, entry->r).at(0);
        const Cell anchor{cell.i - intoBox.i, cell.j - intoBox.j};
        const auto cells = entry->object->cellsAt(anchor, entry->r);
        // Tested before its own cells join the covered ones, or each object would overlap itself.
        found.push_back({entry, cell, anchor, cells, std::ranges::any_of(cells, isCovered)});
        covered.insert(covered.end(), cells.begin(), cells.end());
    }
    return found;
}

void TileLayout::onRead() {
    const Terrain ground = terrain();
    if (auto* grid = node().get<TileMap>()) {
        grid->lines = ground.lines;
        grid->cols = ground.cols;
    }
    for (const Cell cell : ground.backToFront()) {
        const Footing footing = ground.at(cell).kind.footing;
        if (land && footing == Footing::Land)
            land->marked.push_back(cell);
        // Footing::None goes to the dry layer too, and a land cell may be marked on both land and
        // dry.
        if (SimpleMapLayer* layer = footing == Footing::Water ? water : dry)
            layer->marked.push_back(cell);
    }
    for (const Placement& placement : placements(Symbols(rows)))
        if (MapLayer* layer = layerOf(*placement.entry))
            layer->tilePlace.push_back(
                {placement.entry->object, placement.anchor.i, placement.anchor.j, placement.entry->r});
}

void TileLayout::onCheck(ContentCheck& check) const {
    const Symbols symbols(rows);
    check.require(node().get<TileMap>(), "a layout needs a TileMap beside it");
    check.require(palette.backdrop.empty() || palette.backdrop.size() == 2, "a backdrop has two colours");
    checkLegend(check);
    checkGround(check, symbols);
    for (const Placement& placement : placements(symbols))
        checkPlacement(check, symbols, placement);
}

void TileLayout::checkLegend(ContentCheck& check) const {
    for (const auto& [symbol, entry] : legend) {
        const auto require = [&, &symbol = symbol](bool holds, std::string_view complaint) {
            check.require(holds, fmt::format("the legend's \"{}\" {}", symbol, complaint));
        };
        // Symbols::at gives one character at a time, so a longer key would never be found.
        require(symbol.size() == 1 && !kinds.contains(symbol), "must be one character that is not a ground symbol");
        require(kinds.contains(entry.ground), "stands on unknown ground");
        require(entry.object && entry.object->hasRotation(entry.r), "has no object with that rotation");
        require(layerOf(entry), "has no layer to go on");
    }
}

void TileLayout::checkGround(ContentCheck& check, const Symbols& symbols) const {
    for (int number = 1; const std::string& row : symbols.rows)
        check.require(std::ssize(row) == symbols.cols(),
                      fmt::format("row {} has {} cells, and the first {}", number++, row.size(), symbols.cols()));
    for (const Cell cell : symbols.cells()) {
        const std::string symbol = symbols.at(cell), ground = groundUnder(symbol);
        // An empty symbol comes from a row shorter than the first, which the width check above has
        // reported.
        check.require(symbol.empty() || legend.contains(symbol) || kinds.contains(symbol),
                      fmt::format("{}: \"{}\" is not in the legend", symbols.describe(cell), symbol));
        if (const GroundKind* kind = lookUp(kinds, ground); kind && (kind->footing == Footing::Land || kind->wall))
            check.require(palette.looks.contains(ground), fmt::format("the palette has no look for \"{}\"", ground));
    }
}

void TileLayout::checkPlacement(ContentCheck& check, const Symbols& symbols, const Placement& placement) const {
    const std::string symbol = symbols.at(placement.first);
    const auto require = [&](bool holds, std::string_view complaint) {
        check.require(holds, fmt::format("{}: \"{}\" {}", symbols.describe(placement.first), symbol, complaint));
    };
    const auto isWritten = [&](Cell cell) { return symbols.at(cell) == symbol; };
    // Three equal symbols side by side for an object two cells wide fail here: the second object
    // starts at the third symbol and runs on to a cell without it. Cells off the grid read as
    // empty and fail likewise.
    require(!placement.overlaps && std::ranges::all_of(placement.cells, isWritten),
            "is not written on every cell that it covers");

    const auto* layer = dynamic_cast<const TileMapLayer*>(layerOf(*placement.entry));
    // Apart from the layer at the object's own groundType, none may be surely empty under the
    // first cell. One that isBare cannot judge passes.
    for (int index = 0; layer && index < std::ssize(layer->groundSpaces); ++index)
        require(index == placement.entry->object->groundType || !isBare(layer->groundSpaces[index], placement.first),
                "cannot stand on that ground");
}
