#pragma once

#include "core/Values/CatalogueEntry.h"

class CastleValues;
class Image;
class ItemValues;
class MoneyView;
class Text;
class Weapon;

/// What an offer charges for `price` at the discount `off`, a fraction. Unlike the shop's prices it rounds up.
int offerPrice(int price, float off);

/// A weapon, a castle or an item on sale. It asks for no rank.
class OffItem : public Component {
public:
    Ref<Image> img;
    Ref<Text> text;  ///< The discount.
    Ref<Text> itemName;
    Ref<MoneyView> originalMoneyView;
    Ref<MoneyView> offMoneyView;
    Ref<Node> quantityView;
    Ref<Text> quantityText;
    Ref<Node> availableView;
    Ref<Node> buyButton;

    /// Offers that entry at that discount. The row hides itself if the catalogue has no such name.
    void Off(const std::string& entryName, float off);
    void Build();
    void Buy();

private:
    void draw(const PricedEntry& entry, int price, bool owned, int count);

    std::string name;
    float offPercent = 0;
    MoneyType typeMoney = MoneyType::Coins;
    int finalValue = 0;
    // At most one of these is set.
    Ref<Weapon> weap;
    Ref<CastleValues> cast;
    Ref<ItemValues> item;
};
BOOST_DESCRIBE_STRUCT(OffItem, (Component),
                      (img, text, itemName, originalMoneyView, offMoneyView, quantityView, quantityText, availableView,
                       buyButton, Buy))
