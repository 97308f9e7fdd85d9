/*
 * Cloning gives the row and its node the entry's name, and sorting goes by CompareTo alone,
 * whatever kind the rows are.
 */
#include "ui/Item/BaseItem.h"

#include "engine/scene/Node.h"

BaseItem& BaseItem::cloneFor(const std::string& entryName, Node& parent) const {
    auto& row = node().clone(parent, false).require<BaseItem>();
    row.name = row.node().name = entryName;
    return row;
}

void sortRows(std::vector<Ref<BaseItem>>& rows) {
    std::ranges::stable_sort(rows, [](const BaseItem* a, const BaseItem* b) { return a->CompareTo(*b) < 0; });
}
