#pragma once

#include "engine/scene/Node.h"

/// A tab's button. The open tab's cannot be pressed.
class SwapButton : public Component {
public:
    Ref<Node> selectImage;    ///< Shown while the tab can be selected.
    Ref<Node> deselectImage;  ///< Shown while it is open.

    void select() { show(true); }
    void deselect() { show(false); }

private:
    void show(bool isOpen);
};
BOOST_DESCRIBE_STRUCT(SwapButton, (Component), (selectImage, deselectImage))

/// Switches the tabs of a menu. Each tab's node carries an Animator, a Canvas and a ScrollView.
class SwapMenu : public Component {
public:
    std::vector<Ref<Node>> menus;
    std::vector<Ref<SwapButton>> buttons;  ///< One for each tab, or none.
    /// Tabs play "SwapEnter" and "SwapExit" instead of "FadeIn" and "FadeOut", and their canvases are left alone.
    bool isOldSwap = false;

    void set(int i) { setAt(i, 1); }
    /// Opens tab `i` scrolled to `pos` (1 is the top): now, or when the menu is next shown. The open tab stays as it
    /// is.
    void setAt(int i, float pos);
    /// The open tab.
    Node* current() const { return actual; }

    void onCheck(ContentCheck& check) const override;

private:
    void onEnable() override;
    void open(int i, float pos);

    int startMenu = 0;
    float startPos = 1;
    Ref<Node> actual;
};
BOOST_DESCRIBE_STRUCT(SwapMenu, (Component), (menus, buttons, isOldSwap, set))
