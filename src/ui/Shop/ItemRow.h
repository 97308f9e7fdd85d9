#pragma once

#include "ui/Item/BaseItem.h"

class Animator;
class Image;
class ItemValues;
class MoneyView;
class Text;

/// What the shop's rows for items, baits and power-ups share: picture, name, price and the number owned. A LockedView
/// on its node is given the item's rank.
class ItemRow : public BaseItem {
public:
    Ref<Text> nameText;  ///< Optional.
    Ref<Text> descText;  ///< Optional.
    Ref<Image> image;
    Ref<Text> quantityText;
    Ref<Node> quantityView;
    Ref<MoneyView> moneyView;  ///< Optional.
    Ref<Node> buyButton;
    Ref<Animator> anim;  ///< Optional. Plays "Bought" after a purchase.
    bool resize = true;  ///< The image takes its sprite's size.

    void SetupWidget() override;
    void UpdateWidget() override;
    int getOrder() const override;

    /// Buys one.
    void add();

protected:
    Ref<ItemValues> m_referenceItemValues;

private:
    void onEnable() override { SetupWidget(); }
    void onFrame() override { UpdateWidget(); }

    /// One that is not has neither a price to pay nor a rank lock.
    virtual bool isForSale() const { return true; }
    /// Shows the buttons that this kind of row has beside the price.
    virtual void drawButtons() = 0;

    int lastQuantity = -1;
    bool lastForSale = true;
};
BOOST_DESCRIBE_STRUCT(ItemRow, (BaseItem),
                      (nameText, descText, image, quantityText, quantityView, moneyView, buyButton, anim, resize, add))

/// Writes how many are owned into a frame, which shows only if there are any.
void drawQuantity(Node& view, Text& text, int count);
