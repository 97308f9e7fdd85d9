#pragma once

#include "ui/Item/BaseItem.h"

/// Builds a list once: a row for each name, sorted and filtered as things stand then. A layout on `group` places them.
class ItemGenerator : public Component {
public:
    Ref<BaseItem> itemBase;  ///< The hidden template.
    Ref<Node> group;         ///< The rows' parent, if not this node.
    std::vector<std::string> names;
    std::string section;
    int multiple = -1;           ///< If positive, so many blanks follow a last line that has fewer rows than that.
    bool isMonsterView = false;  ///< It builds itself when first shown.

    /// The first one on an active node, which is then remembered; null if there is none.
    static ItemGenerator* Instance();

    /// Builds the list, unless that has been done.
    void LoadingMenu();
    /// The same, at one row a frame.
    Routine generate();
    /// Empty until built.
    const std::vector<Ref<BaseItem>>& GetItemsList() const { return items; }

    void onCheck(ContentCheck& check) const override;

private:
    static inline Ref<ItemGenerator> instance;

    void onEnable() override;

    Node& parent() const { return group ? *group : node(); }
    /// False when every name has its row.
    bool addNextRow();

    std::vector<Ref<BaseItem>> unsorted;
    std::vector<Ref<BaseItem>> items;
};
BOOST_DESCRIBE_STRUCT(ItemGenerator, (Component),
                      (itemBase, group, names, section, multiple, isMonsterView, LoadingMenu))
