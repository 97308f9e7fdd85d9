#pragma once

#include "engine/scene/Component.h"

class InventoryItem;

/// The panel of what the player has bought since the game started.
class InventoryScreen : public Component {
public:
    static void SetupInventory() {}
    static void AddItemToInventory(InventoryItem& /*item*/) {}
};
