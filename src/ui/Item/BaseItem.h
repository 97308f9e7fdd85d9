#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class InventoryItem;

/// Base of every row of a list or a shop tab. A list clones one hidden template for each of its catalogue names.
class BaseItem : public Component {
public:
    std::string name;  ///< Of the catalogue entry shown.
    std::string section;
    Ref<Node> area;  ///< The part of the screen that gives way while the row is dragged.

    /// Fills a fresh clone from its entry. By then it has its `name` and its parent, but has never been shown.
    virtual void SetupWidget() {}
    /// Redraws it from the state of the game.
    virtual void UpdateWidget() {}
    /// Draws that stack, in a cell of the inventory.
    virtual void UpdateWidget(InventoryItem& /*entry*/) {}
    virtual bool visible() const { return true; }
    /// Lower comes first.
    virtual int getOrder() const { return 0; }

    /// Negative when this comes before `other`.
    std::int64_t CompareTo(const BaseItem& other) const { return std::int64_t{getOrder()} - other.getOrder(); }

    /// A hidden clone under `parent`, whose node is named after the entry too.
    BaseItem& cloneFor(const std::string& entryName, Node& parent) const;
};
BOOST_DESCRIBE_STRUCT(BaseItem, (Component), (name, section, area))

/// Rows of equal order stay as they were.
void sortRows(std::vector<Ref<BaseItem>>& rows);
