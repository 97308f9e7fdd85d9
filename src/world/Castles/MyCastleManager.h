#pragma once

#include "engine/scene/Node.h"

class Castle;
class DynamicList;
class FloorButtons;
class SelectButton;

/// The castle's edit menu: its floor buttons, and two tabs for the palette and the player's castles. A visitor gets
/// only the castles.
class MyCastleManager : public Component {
public:
    Ref<FloorButtons> floorButtons;
    Ref<SelectButton> itemsButton;
    Ref<SelectButton> castlesButton;
    Ref<Node> itemsView;
    Ref<Node> castlesView;
    Ref<Node> emptyView;  ///< Stands in for `itemsView` while there is nothing to place.
    Ref<DynamicList> itemsList;

    /// Fills the palette with every piece of furniture, ahead of the menu's first opening.
    void StartLoadItems();
    /// Opens that section of the castle.
    void setFloor(int f);
    void showItems() { mode = Tab::Items; }
    void showCastles() { mode = Tab::Castles; }

private:
    enum class Tab { Items, Castles };

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    void followCastle();
    void showTab();

    Ref<Castle> lastShip;  ///< The castle that the floor buttons are for.
    Tab mode = Tab::Items;
};
BOOST_DESCRIBE_STRUCT(MyCastleManager, (Component),
                      (floorButtons, itemsButton, castlesButton, itemsView, castlesView, emptyView, itemsList,
                       showItems, showCastles))
