/*
 * Binds a card to one entry of Skins and turns taps into purchases or selections. SetupWidget has
 * to run first, because the other methods read the skin it looks up. Buying leads into selecting,
 * which redraws the whole screen.
 */
#include "ui/Character/SkinItem.h"

#include "core/Possessions/Skins.h"
#include "core/Services/Analytics.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Character/CharapterScreen.h"
#include "ui/Item/MoneyView.h"

void SkinItem::SetupWidget() {
    referenceSkin = &Skins::instance->get(name);
    image->sprite = referenceSkin->sprite;
    frame->sprite = referenceSkin->layoutSprite;
    CharapterScreen::instance->skins.emplace_back(this);
}

void SkinItem::UpdateWidget() {
    // At most one of the three views shows. A skin that is not owned shows none of them during a
    // visit to another castle.
    const bool owned = referenceSkin->available;
    const bool worn = Skins::instance->isSelected(name);
    availableView->setActive(owned && worn);
    selectButton->setActive(owned && !worn);
    buyButton->setActive(!owned && !MultiplayerSocial::isView());
}

bool SkinItem::visible() const {
    return !referenceSkin->hidden;
}

int SkinItem::getOrder() const {
    return referenceSkin->id;
}

void SkinItem::buy() {
    Skin& skin = *referenceSkin;
    // A failed payment leaves before anything is logged or unlocked.
    if (!MoneyView::buy(skin.moneyType, skin.getValue(), skin.getOff(), name))
        return;
    Analytics::LogEvent("Buy_Skin", skin.priceKey(), 1);
    skin.available = true;
    select();
}

void SkinItem::select() {
    Skins::instance->select(name);
    // The card worn until now must change as well, so redrawing this one would not be enough.
    CharapterScreen::instance->updateAvailableSkins();
}

void SkinItem::onEnable() {
    nameText->text = referenceSkin->displayName();
    moneyView->Build(referenceSkin->moneyType, referenceSkin->getValue(), referenceSkin->getOff());
    UpdateWidget();
}
