/*
 * Cells draw an entry and pass taps on to the InventoryScreen. A main cell keeps at most one of
 * two references, weapon or item, and its drawing and its taps both depend on which is set. A
 * dungeon cell keeps none and looks its item up by name each time.
 */
#include "ui/Inventory/WidgetInventory.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Possessions/Weapons.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Inventory/InventoryScreen.h"

void InventoryCell::HideSelectedImage() {
    m_imgSelected->hide();
}

void InventoryCell::drawItem(const ItemValues& item) {
    m_imgItem->sprite = item.getSprite();
    m_txtQuantity->text = std::to_string(item.count);
}

void WidgetInventory::UpdateWidget() {
    m_imgItem->node().setActive(m_referenceWeapon || m_referencePotion);
    // Weapons have no count, so the number shows for items alone.
    m_imgQuantity->setActive(m_referencePotion != nullptr);
    m_imgEquiped->setActive(m_referenceWeapon && m_referenceWeapon->id == Weapons::instance->actual);
    if (m_referencePotion)
        drawItem(*m_referencePotion);
    else if (m_referenceWeapon)
        m_imgItem->sprite = m_referenceWeapon->sprite;
}

void WidgetInventory::UpdateWidget(InventoryItem& entry) {
    // Both are assigned each time, so a cell that goes from a weapon to an item forgets the
    // weapon. An entry of neither kind leaves the cell empty.
    m_referenceWeapon = dynamic_cast<Weapon*>(&entry);
    m_referencePotion = dynamic_cast<ItemValues*>(&entry);
    UpdateWidget();
}

void WidgetInventory::clear() {
    m_referenceWeapon = nullptr;
    m_referencePotion = nullptr;
    UpdateWidget();
}

void WidgetInventory::SelectItem() {
    if (m_referenceWeapon)
        InventoryScreen::Instance()->ShowInfoWeapon(*m_referenceWeapon);
    else if (m_referencePotion)
        InventoryScreen::Instance()->ShowInfoPotion(*m_referencePotion);
    else
        return;
    // Must come after the ShowInfo call, whose ShowPanel hides the frame of each cell, this one
    // included.
    m_imgSelected->show();
}

void WidgetInventoryDungeons::UpdateWidget() {
    drawItem(*ItemsAttrs::get(name));
}

void WidgetInventoryDungeons::SelectItem() {
    InventoryScreen::Instance()->ShowInfoDungeons(*ItemsAttrs::get(name));
    m_imgSelected->show();
}
