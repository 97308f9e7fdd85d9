/*
 * Stores the chosen element in the Player and closes the picker. AffinityView reads it back every
 * frame, so no notification is needed.
 */
#include "ui/LevelUp/AffinityManager.h"

#include "core/Effects/ElementsAttrs.h"
#include "core/Progress/Player.h"
#include "engine/widgets/Image.h"
#include "online/Account/MultiplayerSocial.h"

void AffinityManager::set(Element element) {
    hide();
    Player::instance->affinity = element;
}

void AffinityManager::get(const std::function<void(Element)>& action) {
    action(Player::instance->affinity);
}

void AffinitySelectItem::onEnable() {
    image->sprite = ElementsAttrs::instance->get(element).sprite;
}

void AffinityView::draw() const {
    const Element element = Player::instance->affinity;
    const bool chosen = element != Element::None;
    chosenView->setActive(chosen);
    // While visiting a player who has no element, neither view is shown.
    chooseView->setActive(!chosen && !MultiplayerSocial::isView());
    if (chosen)
        image->sprite = ElementsAttrs::instance->get(element).sprite;
}
