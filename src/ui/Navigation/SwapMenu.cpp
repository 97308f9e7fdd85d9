/*
 * Keeps one tab of a menu open at a time. On a hidden menu setAt only stores its request, which
 * onEnable later opens; on a visible one it closes the current tab and has open show, scroll and
 * mark the new one.
 */
#include "ui/Navigation/SwapMenu.h"

#include "core/Services/Analytics.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "support/Log.h"

namespace {

void setDrawn(Node& tab, bool on) {
    tab.require<Animator>().setEnabled(on);
    tab.require<Canvas>().setEnabled(on);
}

}  // namespace

void SwapButton::show(bool isOpen) {
    selectImage->setActive(!isOpen);
    deselectImage->setActive(isOpen);
    node().require<Button>().interactable = !isOpen;
}

void SwapMenu::onCheck(ContentCheck& check) const {
    check.require(!menus.empty(), "a tabbed menu needs a tab");
    check.require(buttons.empty() || buttons.size() == menus.size(), "there must be one button for each tab, or none");
    for (const Node* tab : menus)
        check.at(*tab).require(tab->get<Animator>() && tab->get<Canvas>() && tab->get<ScrollView>(),
                               "a tab needs an Animator, a Canvas and a ScrollView");
}

void SwapMenu::onEnable() {
    for (Node* tab : menus) {
        if (isOldSwap)
            tab->hide();
        else
            setDrawn(*tab, false);
    }
    // The exchange puts back tab 0 at the top, so a stored request serves a single showing.
    open(std::exchange(startMenu, 0), std::exchange(startPos, 1));
}

void SwapMenu::setAt(int i, float pos) {
    if (i < 0 || i >= std::ssize(menus))
        return Log::warning("{} has no tab {}", node().name, i);
    // Before the first showing actual is still empty, so a hidden menu must not reach the code
    // below.
    if (!node().isActiveInTree()) {
        startMenu = i;
        startPos = pos;
        return;
    }
    if (menus[i] == actual)
        return;
    // The exit has to play before open replaces actual; the restart after open then reaches the
    // new tab.
    actual->require<Animator>().play(isOldSwap ? "SwapExit" : "FadeOut");
    if (!isOldSwap)
        actual->require<Canvas>().setEnabled(false);
    open(i, pos);
    actual->require<Animator>().restart(isOldSwap ? "SwapEnter" : "FadeIn");
    Analytics::LogViewItemList(actual->name);
}

void SwapMenu::open(int i, float pos) {
    actual = menus[i];
    actual->show();
    if (!isOldSwap)
        setDrawn(*actual, true);
    actual->require<ScrollView>().setVerticalPosition(pos);
    // Clearing every button first means the previously open tab need not be known.
    for (SwapButton* button : buttons)
        button->deselect();
    if (!buttons.empty())
        buttons[i]->select();
}
