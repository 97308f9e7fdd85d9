#pragma once

#include "ui/Item/BaseItem.h"

/// A line of rows, beside their template, that shows just the visible ones from frame to frame.
class DynamicList : public Component {
public:
    Ref<BaseItem> itemBase;  ///< The hidden template.
    std::vector<std::string> names;
    float space = 0;         ///< Before, between and after the rows.
    bool autoLayout = true;  ///< Whether it places the rows from left to right, and fits its own width to them.
    int load = 0;            ///< Set it above 0 to have the rows sorted again in the next frame.
    Ref<Node> area;          ///< Handed to every row.

    /// Replaces the rows with new ones for `names`. It happens by itself when the list is first shown.
    void LoadList();
    BaseItem& ItemLoad(const std::string& name, bool active);
    const std::vector<Ref<BaseItem>>& rows() const { return items; }

    void onCheck(ContentCheck& check) const override;

private:
    void onEnable() override;
    void onFrame() override;

    void sort();

    std::vector<Ref<BaseItem>> items;
};
BOOST_DESCRIBE_STRUCT(DynamicList, (Component), (itemBase, names, space, autoLayout, load, area, LoadList))
