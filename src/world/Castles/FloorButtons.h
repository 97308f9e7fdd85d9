#pragma once

#include "engine/scene/Node.h"

class MyCastleManager;
class Text;

/// Opens one section of the castle in the editor. It has a SelectButton beside it.
class FloorButton : public Component {
public:
    Ref<MyCastleManager> myCastle;
    Ref<Text> text;
    int i = 0;  ///< The section's index in the castle.

    /// Labels it as that section of that floor, both counted from 0; a cellar is floor -1. `one` is for a floor that
    /// has no other section.
    void build(int floor, int section, bool one);
    void select();
};
BOOST_DESCRIBE_STRUCT(FloorButton, (Component), (myCastle, text, select))

/// A row of buttons for each floor of a castle, the highest on top.
class FloorButtons : public Component {
public:
    // The hidden templates.
    Ref<FloorButton> buttonBase;
    Ref<Node> ListBase;

    /// `layout` has the number of sections of each floor, lowest first.
    void build(bool hasUnderground, const std::vector<int>& layout);
    /// Marks the button of section `k`.
    void set(int k);

private:
    void onDisable() override { clear(); }

    void clear();

    std::vector<Ref<FloorButton>> buttons;  ///< By section.
    std::vector<Ref<Node>> floors;
};
BOOST_DESCRIBE_STRUCT(FloorButtons, (Component), (buttonBase, ListBase))
