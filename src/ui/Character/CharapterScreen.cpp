/*
 * The portrait, name and cards are redrawn when the screen opens or a card asks for it, whereas
 * the small button fetches its picture each frame.
 */
#include "ui/Character/CharapterScreen.h"

#include "core/Possessions/Skins.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Character/SkinItem.h"

void CharapterScreen::show() {
    screen->show();
    updateAvailableSkins();
}

void CharapterScreen::updateAvailableSkins() {
    portrait->sprite = Skins::instance->getSprite();
    nameText->text = Skins::instance->get().displayName();
    for (SkinItem* card : skins) {
        // Drawn before its visibility is decided, so hidden cards are up to date too.
        card->UpdateWidget();
        card->node().setActive(card->visible());
    }
}

void MiniSkinButton::onFrame() {
    image->sprite = Skins::instance->getMiniSprite();
}
