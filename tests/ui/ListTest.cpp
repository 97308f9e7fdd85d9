/*
 * Builds lists from one inactive template row and a list of names, then reads back which rows are
 * active and in what order. NameRow supplies the visibility and the sort key, both taken from its
 * name.
 */
#include "engine/content/Fields.h"
#include "tests/game/GameTest.h"
#include "ui/Item/DynamicList.h"
#include "ui/Item/ItemGenerator.h"

#include <fmt/core.h>

namespace {

/// Short names come first; one that begins with an underscore is not visible.
class NameRow : public BaseItem {
public:
    bool visible() const override { return !name.starts_with('_'); }
    int getOrder() const override { return static_cast<int>(name.size()); }
};
BOOST_DESCRIBE_STRUCT(NameRow, (BaseItem), ())

class ListTest : public GameTest {
protected:
    // The type must be known before a scene that mentions NameRow is loaded.
    ListTest() { addTypes<NameRow>(content.types); }

    void loadList(const std::string& builder) {
        load("- {name: List, " + builder + ", children: [{name: Row, active: false, size: 100, NameRow: {}}]}");
    }

    std::string shown() {
        // Prints the nodes' own names, each followed by a space, and leaves out inactive rows such
        // as the template.
        std::string names;
        for (const auto& child : at("List").children())
            names += child->isActive() ? child->name + " " : "";
        return names;
    }
};

TEST_F(ListTest, AGeneratorSortsFiltersAndPadsOnce) {
    const std::pair<int, std::string> cases[] = {
        {-1, "a bb ccc "}, {2, "a bb ccc "}, {3, "a bb ccc Space Space Space "}};
    for (const auto& [multiple, expected] : cases) {
        loadList(fmt::format("ItemGenerator: {{itemBase: Row, names: [ccc, _, a, bb], multiple: {}}}", multiple));
        EXPECT_EQ(shown(), "");
        auto& list = at("List").require<ItemGenerator>();
        list.LoadingMenu();
        // Loading a second time must not add the rows again.
        list.LoadingMenu();
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(ListTest, ADynamicListClosesGapsAndSortsAgainWhenAsked) {
    loadList("DynamicList: {itemBase: Row, names: [ccc, a, bb], space: 10}");
    const auto leftOf = [&](const char* row) { return at(row).worldRect().min.x - at("List").worldRect().min.x; };
    frames(2);
    // Two rows of 100, each with a space of 10, and another 10 in front: 2 * 110 + 10 = 230.
    EXPECT_FLOAT_EQ(leftOf("List/ccc"), 230);

    // This changes the component's name and not the node's, so the path stays valid while the row
    // becomes invisible and its gap closes.
    at("List/bb").require<NameRow>().name = "_";
    frames(2);
    EXPECT_FLOAT_EQ(leftOf("List/ccc"), 120);
    EXPECT_FLOAT_EQ(at("List").rect().width(), 230);

    auto& list = at("List").require<DynamicList>();
    // Seven letters now sort this row behind ccc, once load asks for it.
    at("List/a").require<NameRow>().name = "longest";
    list.load = 1;
    frames(1);
    EXPECT_EQ(shown(), "ccc a ");

    // Goes back to the given names, so bb is visible again and a comes first.
    list.LoadList();
    frames(1);
    EXPECT_EQ(shown(), "a bb ccc ");
}

}  // namespace
