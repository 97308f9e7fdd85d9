#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What a mission's text may quote of one of its targets or requirements.
struct MissionFigures {
    int quantity = 0;
    float minSize = 0;
};

template <class Row>
std::vector<MissionFigures> figuresOf(const std::vector<Row>& rows) {
    std::vector<MissionFigures> figures;
    figures.reserve(rows.size());
    for (const Row& row : rows)
        figures.push_back({row.quantity, row.minSize});
    return figures;
}

/// Replaces %q0 by the quantity of row 0, %l0 by one less, and %s0 by its size; and so on for every row. A placeholder
/// without a row stays as it is.
std::string fillPlaceholders(std::string_view text, const std::vector<MissionFigures>& rows);

/// The mission text with that key, filled in.
std::string questText(std::string_view key, const std::vector<MissionFigures>& rows = {});

/// "Size:", and "> 2.5m" on a second line.
std::string sizeDemand(float minSize);
