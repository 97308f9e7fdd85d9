/*
 * Adds to the shared row what only this kind has: stars, and a follow button for an item that is
 * still locked behind a page. subscribeID ties these together, since isForSale and drawButtons
 * both depend on it. The cabin's text is drawn from the Item on the same node.
 */
#include "ui/Shop/Item.h"

#include "commerce/Social/SubscribeManager.h"
#include "core/Items/ItemsAttrs.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Item/MoneyView.h"
#include "world/Cabins/HuntCabinObject.h"

#include <fmt/core.h>

void Item::SetupWidget() {
    // Has to come before the base call, which ends in UpdateWidget and so already uses isForSale
    // and drawButtons.
    subscribeID = SubscribeManager::subscribeID(name);
    ItemRow::SetupWidget();
    if (!starsView)
        return;
    const int stars = m_referenceItemValues->getStars();
    starsView->Build(stars);
    starsView->node().setActive(stars > 0);
}

bool Item::remove() {
    const bool removed = m_referenceItemValues->add(-1, true);
    UpdateWidget();
    return removed;
}

void Item::subscribe() {
    SubscribeManager::SetReferenceItem(*this);
    SubscribeManager::subscribe(subscribeID);
}

bool Item::isForSale() const {
    // A negative number marks an item that is tied to no page.
    return subscribeID < 0 || SubscribeManager::isSubscribe(subscribeID);
}

void Item::drawButtons() {
    const bool asks = !isForSale() && !MultiplayerSocial::isView() && subscribeID < std::ssize(subButton);
    // Nodes are compared below, not positions. If pages 0 and 2 share a button and 0 is wanted, a
    // comparison by position would show it and then hide it again at 2.
    const Node* shown = asks ? subButton[subscribeID].get() : nullptr;
    for (Node* button : subButton)
        if (button)
            button->setActive(button == shown);
}

void HuntCabinItem::onEnable() {
    const auto& cabin = ItemsAttrs::get(node().require<Item>().name)->o->require<HuntCabinObject>();
    speedText->text = cabin.convertToMoney
                          ? fmt::format("{} {} 10m", truncateToInt(cabin.pricePerMonster), TextLang::get("coins-in"))
                          : TextLang::get("catches_monsters");
}
