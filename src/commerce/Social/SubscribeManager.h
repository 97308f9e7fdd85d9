#pragma once

#include "engine/scene/Component.h"

#include <string>

class BaseItem;

/// Grants an item for following one of the game's pages.
class SubscribeManager : public Component {
public:
    /// The page whose reward that item is, or -1.
    static int subscribeID(const std::string& /*name*/) { return -1; }
    static bool isSubscribe(int /*page*/) { return false; }
    static void subscribe(int /*page*/) {}
    /// The row to redraw once the reward is granted.
    static void SetReferenceItem(BaseItem& /*item*/) {}
};
