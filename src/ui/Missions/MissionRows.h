#pragma once

#include "engine/scene/Node.h"

class Image;
class Text;
struct MissionMonsterAttr;
struct MissionRequireAttr;

/// A picture of something that a mission asks for, with how many are still missing, or a tick when none is.
class MissionRow : public Component {
public:
    Ref<Image> image;
    Ref<Node> quantity;
    Ref<Text> quantityText;
    Ref<Node> check;

protected:
    void showMissing(int count);
};
BOOST_DESCRIBE_STRUCT(MissionRow, (Component), (image, quantity, quantityText, check))

/// One target of a character's mission.
class MissionMonster : public MissionRow {
public:
    void set(const MissionMonsterAttr& target);
};
BOOST_DESCRIBE_STRUCT(MissionMonster, (MissionRow), ())

/// One requirement of a generic mission. What cannot be counted has a description with a tick of its own instead.
class MissionRequire : public MissionRow {
public:
    Ref<Node> view;  ///< Holds the picture.
    Ref<Node> descView;
    Ref<Text> text;
    Ref<Node> check2;

    void set(const MissionRequireAttr& requirement);
};
BOOST_DESCRIBE_STRUCT(MissionRequire, (MissionRow), (view, descView, text, check2))

/// Replaces the children of `list` by a copy of `base` for each entry, named after it.
template <class Row, class Entry>
void fillRows(Node& list, const Row& base, const std::vector<Entry>& entries) {
    for (Node* row : list.childList())
        row->destroyNow();
    for (const Entry& entry : entries) {
        Node& row = base.node().clone(list, true);
        row.name = entry.name;
        row.require<Row>().set(entry);
    }
}
