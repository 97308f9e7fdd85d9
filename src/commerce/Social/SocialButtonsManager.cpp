/*
 * Keeps the button bar and its menus from showing together; polling each frame restores the bar
 * once no menu is active.
 */
#include "commerce/Social/SocialButtonsManager.h"

#include <algorithm>

void SocialButtonsManager::onEnable() {
    for (Node* menu : menus)
        menu->hide();
    buttons->show();
}

void SocialButtonsManager::onFrame() {
    if (std::ranges::none_of(menus, [](const Node* menu) { return menu->isActive(); }))
        buttons->show();
}

void SocialButtonsManager::swap(int i, bool toMenu) {
    menus.at(i)->setActive(toMenu);
    buttons->setActive(!toMenu);
}
