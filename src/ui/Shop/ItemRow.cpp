/*
 * Draws a shop row and keeps it current. SetupWidget runs on enabling and fills in picture, texts
 * and price. UpdateWidget then runs each frame, but redraws the number, the buy button and the
 * lock only when the count or the sale state has changed. Derived rows steer it through isForSale
 * and drawButtons.
 */
#include "ui/Shop/ItemRow.h"

#include "core/Items/ItemsAttrs.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Item/LockedView.h"
#include "ui/Item/MoneyView.h"

void drawQuantity(Node& view, Text& text, int count) {
    text.text = std::to_string(count);
    view.setActive(count > 0);
}

void ItemRow::SetupWidget() {
    m_referenceItemValues = ItemsAttrs::get(name);
    const ItemValues& item = *m_referenceItemValues;
    image->sprite = item.getSprite();
    if (resize)
        image->setNativeSize();
    if (nameText)
        nameText->text = item.displayName();
    if (descText)
        descText->text = TextLang{item.desc}.get();
    if (moneyView)
        moneyView->Build(item.moneyType, item.getValue(), item.getOff());
    // Owned counts start at 0, so -1 makes the call below draw in full.
    lastQuantity = -1;
    UpdateWidget();
}

void ItemRow::UpdateWidget() {
    // Stands before the early return because these buttons may hang on more than the count and the
    // sale state, such as whether a power-up is equipped.
    drawButtons();
    const ItemValues& item = *m_referenceItemValues;
    const bool forSale = isForSale();
    if (item.count == lastQuantity && forSale == lastForSale)
        return;
    lastQuantity = item.count;
    lastForSale = forSale;

    drawQuantity(*quantityView, *quantityText, item.count);
    buyButton->setActive(forSale && !MultiplayerSocial::isView());
    // The lock is optional, and rank 0 lifts it from a row that isn't for sale.
    if (auto* lock = node().get<LockedView>())
        lock->rank = forSale ? item.getMinRank() : 0;
}

int ItemRow::getOrder() const {
    const ItemValues& item = *m_referenceItemValues;
    // The sum saturates, so a large offset can't wrap round and upset the order.
    return saturatingAdd(MoneyView::getValueOrder(item.moneyType, item.getValue(), item.getOff()), item.orderOffset);
}

void ItemRow::add() {
    if (buyCatalogueItem(*m_referenceItemValues) && anim)
        anim->restart("Bought");
    UpdateWidget();
}
