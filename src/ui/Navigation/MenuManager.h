#pragma once

#include "engine/scene/Component.h"

#include <string_view>

/// Switches between the game's menus.
class MenuManager : public Component {
public:
    static inline Ref<MenuManager> instance;

    /// `location` is "menu,tab,scroll".
    void goDirect(std::string_view /*location*/) {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MenuManager, (Component), ())
