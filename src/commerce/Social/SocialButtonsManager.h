#pragma once

#include "engine/scene/Node.h"

/// Swaps a bar of buttons for the menus that they open. The bar comes back however a menu was closed.
class SocialButtonsManager : public Component {
public:
    Ref<Node> buttons;
    std::vector<Ref<Node>> menus;

    void show(int i) { swap(i, true); }
    void hide(int i) { swap(i, false); }

private:
    void onEnable() override;
    void onFrame() override;
    void swap(int i, bool toMenu);
};
BOOST_DESCRIBE_STRUCT(SocialButtonsManager, (Component), (buttons, menus, show, hide))
