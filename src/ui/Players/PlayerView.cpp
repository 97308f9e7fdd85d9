/*
 * Puts a player's name and skin pictures on the card, leaving out the frame if there is none.
 */
#include "ui/Players/PlayerView.h"

#include "core/Possessions/Skins.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void PlayerView::build(const std::string& name, int skin, int /*level*/, int /*points*/, Element /*element*/) {
    const auto& skins = Skins::instance->skins;
    // An index of -1, one past the end or an empty slot gives the first skin, so the list needs a
    // first entry.
    const Skin& worn = skin >= 0 && skin < std::ssize(skins) && skins[skin] ? *skins[skin] : *skins.front();
    nameText->richText = false;
    nameText->text = name;
    image->sprite = worn.sprite;
    if (layout)
        layout->sprite = worn.layoutSprite;
}
