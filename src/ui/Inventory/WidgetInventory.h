#pragma once

#include "ui/Item/BaseItem.h"

class Image;
class ItemValues;
class Text;
class Weapon;

/// What the inventory's two kinds of cell share: a picture, a number, and a frame for the selected one.
class InventoryCell : public BaseItem {
public:
    Ref<Image> m_imgItem;
    Ref<Node> m_imgQuantity;
    Ref<Text> m_txtQuantity;
    Ref<Node> m_imgSelected;

    void HideSelectedImage();

protected:
    void drawItem(const ItemValues& item);
};
BOOST_DESCRIBE_STRUCT(InventoryCell, (BaseItem), (m_imgItem, m_imgQuantity, m_txtQuantity, m_imgSelected))

/// A cell of the main grid. It holds a weapon, any item (which it calls a potion), or nothing.
class WidgetInventory : public InventoryCell {
public:
    Ref<Node> m_imgEquiped;

    void UpdateWidget() override;
    void UpdateWidget(InventoryItem& entry) override;
    void clear();

    void SelectItem();

private:
    Ref<Weapon> m_referenceWeapon;
    Ref<ItemValues> m_referencePotion;
};
BOOST_DESCRIBE_STRUCT(WidgetInventory, (InventoryCell), (m_imgEquiped, SelectItem))

/// The cell of one of the items that open dungeon doors.
class WidgetInventoryDungeons : public InventoryCell {
public:
    void UpdateWidget() override;

    void SelectItem();
};
BOOST_DESCRIBE_STRUCT(WidgetInventoryDungeons, (InventoryCell), (SelectItem))
