/*
 * Puts one catalogue entry on sale. Off stores the name and the discount, Build finds the entry,
 * and draw works out the price that Buy later charges, so the price shown is the price paid. Buy
 * ends in Build again, which shows the new ownership or count.
 */
#include "ui/Shop/OffItem.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Possessions/CastleAttrs.h"
#include "core/Possessions/Weapons.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Item/MoneyView.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Shop/ItemRow.h"

#include <fmt/core.h>

int offerPrice(int price, float off) {
    // At 0.25 off, 99 becomes 74.25 and is charged as 75.
    return ceilToInt((1 - off) * static_cast<float>(price));
}

void OffItem::Off(const std::string& entryName, float off) {
    name = entryName;
    offPercent = off;
    Build();
}

void OffItem::Build() {
    // Weapons go before castles and castles before items, so a name found in two catalogues means
    // the earlier one. For an item, exists is asked before the entry is fetched.
    weap = Weapons::instance->get(name);
    cast = weap ? nullptr : CastleAttrs::instance->get(name);
    item = weap || cast || !ItemsAttrs::exists(name) ? nullptr : ItemsAttrs::get(name);
    if (weap)
        draw(*weap, weap->getValue(), weap->available, 0);
    else if (cast)
        draw(*cast, cast->getValue(), cast->available, 0);
    else if (item)
        draw(*item, item->getValue(), false, item->count);
    node().setActive(weap || cast || item);
}

void OffItem::Buy() {
    // Room is checked before paying, so a full stock costs nothing. finalValue already holds the
    // discount, hence the 0.
    if ((item && !requireRoomFor(*item)) || !MoneyView::buy(typeMoney, finalValue, 0, ""))
        return;
    if (weap)
        weap->available = true;
    else if (cast)
        cast->available = true;
    else
        item->add(1, true);
    Build();
}

void OffItem::draw(const PricedEntry& entry, int price, bool owned, int count) {
    typeMoney = entry.moneyType;
    finalValue = offerPrice(price, offPercent);
    text->text = fmt::format("{}% {}", floorToInt(offPercent * 100), TextLang::get("sale_off"));
    itemName->text = entry.displayName();
    img->sprite = entry.getSprite();
    originalMoneyView->Build(typeMoney, price);
    offMoneyView->Build(typeMoney, finalValue);
    drawQuantity(*quantityView, *quantityText, count);
    availableView->setActive(owned);
    buyButton->setActive(!owned);
}
