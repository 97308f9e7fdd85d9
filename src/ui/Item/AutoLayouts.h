#pragma once

#include "engine/scene/Node.h"

/// Places nodes one after another from the left edge of a list. Their scale counts, and their height is left alone.
class LineUp {
public:
    LineUp(Node& list, float space) : list(list), space(space), length(space) {}

    /// Passes over a hidden one.
    void add(Node& entry);
    void fitWidth() const { list.setRectSize({length, list.rect().height()}); }

private:
    Node& list;
    float space;
    float length;
};

/// Keeps its shown children in a line, and its own width to them.
class AutoList : public Component {
public:
    float space = 0;

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(AutoList, (Component), (space))

/// Spreads as many columns as fit of its node's GridLayout over the whole width.
class AutoGridLayout : public Component {
public:
    float space = 20;          ///< The left and right margins.
    float verticalSpace = 20;  ///< The top and bottom margins.
    Ref<Node> view;            ///< Optional: takes the height of the rows.

private:
    void onEnable() override { spread(); }
    void onLateFrame() override { spread(); }
    void spread() const;
};
BOOST_DESCRIBE_STRUCT(AutoGridLayout, (Component), (space, verticalSpace, view))

/// Takes its node's horizontal ScrollView back to the start when shown, and while all of the content fits.
class AutoScroll : public Component {
private:
    void onEnable() override;
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(AutoScroll, (Component), ())
