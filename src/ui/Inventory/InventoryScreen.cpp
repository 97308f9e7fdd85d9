/*
 * Fills a fixed grid of cells from a list of entries and describes the selected one in a panel.
 * Purchases arrive through the static methods, which reach the live screen by `_instance`. A
 * tapped cell calls one of the ShowInfo methods, which remembers a weapon or potion for the equip
 * and use buttons to act on. Changes to the list or to what is equipped end in UpdateInventory,
 * which redraws the grid by position.
 */
#include "ui/Inventory/InventoryScreen.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Possessions/Weapons.h"
#include "engine/content/Reader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/Log.h"
#include "support/NumberText.h"
#include "ui/Inventory/WidgetInventory.h"
#include "world/Maps/BaitManager.h"

#include <fmt/core.h>

namespace {

// A value of 100 is shown as 70.
std::string secondHandValue(const PricedEntry& entry) {
    constexpr float shareOfPrice = 0.7f;
    return formatPlain(static_cast<float>(entry.value) * shareOfPrice);
}

// The clone comes hidden from cloneFor, so it is shown here.
template <class Cell>
Cell* addCell(const Cell& original, const std::string& name, Node& parent) {
    Node& cell = original.cloneFor(name, parent).node();
    cell.show();
    return cell.get<Cell>();
}

}  // namespace

// Still returns null, after logging, when no panel has been created.
InventoryScreen* InventoryScreen::Instance() {
    if (!_instance)
        Log::error("NO InventoryScreen!");
    return _instance;
}

void InventoryScreen::SetupInventory() {
    if (_instance)
        _instance->makeCells();
}

void InventoryScreen::AddItemToInventory(InventoryItem& item) {
    if (!_instance)
        return;
    // An entry of the same name is not added twice. The redraw below still runs, so the cell of a
    // stack shows its new count.
    if (!findNamed(_instance->m_listInventory, item.name))
        _instance->m_listInventory.emplace_back(&item);
    _instance->UpdateInventory();
}

void InventoryScreen::Show() {
    // The cells must exist before the two updates below can fill them.
    makeCells();
    UpdateInventory();
    for (WidgetInventoryDungeons* cell : m_listWidgetsInventoryDungeons)
        cell->UpdateWidget();
    // Drops the selection left from the last visit.
    ShowPanel(hint, nullptr);
    m_inventoryScreen->show();
}

void InventoryScreen::Hide() {
    m_inventoryScreen->hide();
}

void InventoryScreen::UpdateInventory() {
    // Walks the cells, not the entries: with 3 entries, cells 0 to 2 are drawn and 3 to 31 are
    // cleared, which also wipes a cell whose entry has moved up.
    for (std::size_t index = 0; index < m_listWidgetsInventory.size(); ++index) {
        if (index < m_listInventory.size())
            m_listWidgetsInventory[index]->UpdateWidget(*m_listInventory[index]);
        else
            m_listWidgetsInventory[index]->clear();
    }
}

void InventoryScreen::ShowInfoWeapon(Weapon& weapon) {
    shownWeapon = &weapon;
    ShowPanel(m_infoWeapon, &weapon);
    // Off for the weapon that is equipped already.
    m_btnEquipItem->interactable = weapon.id != Weapons::instance->actual;
    m_nameWeapon->text = weapon.displayName();
    m_dayDamage->text = fmt::format("{} - {}", weapon.dayMin, weapon.dayMax);
    m_nightMaDamage->text = fmt::format("{} - {}", weapon.nightMin, weapon.nightMax);
    m_txtValueWeapon->text = secondHandValue(weapon);
}

void InventoryScreen::ShowInfoPotion(ItemValues& potion) {
    shownPotion = &potion;
    ShowPanel(m_infoPotions, &potion);
    m_btnUseItem->interactable = canUsePotion();
    m_namePotion->text = potion.displayName();
    // An item without a description of its own borrows the general furniture text.
    m_descriptionPotion->text = TextLang::get(potion.desc.empty() ? "furniture_desc" : potion.desc);
    m_txtValuePotion->text = secondHandValue(potion);
}

void InventoryScreen::ShowInfoDungeons(const ItemValues& item) {
    ShowPanel(m_infoDungeonsItems, &item);
    m_nameDungeonItem->text = item.displayName();
    m_descriptionDungeonItem->text = TextLang::get(item.desc);
    // The full value, unlike the 70% that weapons and potions show.
    m_txtValueItem->text = std::to_string(item.value);
}

void InventoryScreen::EquipWeapon() {
    if (shownWeapon->available)
        Weapons::instance->select(shownWeapon->id);
    m_btnEquipItem->interactable = false;
    // Moves the equipped mark from the old weapon's cell to the new one's.
    UpdateInventory();
}

void InventoryScreen::UsePotion() {
    // Stays off after a use, even if some are left, until ShowInfoPotion works it out again on the
    // next selection.
    m_btnUseItem->interactable = false;
    if (!canUsePotion())
        return;
    shownPotion->add(-1, true);
    BaitManager::use(shownPotion->name);
    // When the last one is used its entry leaves the list, later entries move up a cell, and the
    // hint takes the place of a panel that would describe nothing.
    if (shownPotion->count == 0) {
        std::erase_if(m_listInventory, [&](const InventoryItem* entry) { return entry == shownPotion.get(); });
        ShowPanel(hint, nullptr);
    }
    UpdateInventory();
}

void InventoryScreen::onCheck(ContentCheck& check) const {
    // Four names pass and a fifth is reported.
    check.require(std::ssize(m_itemsDungeon) <= C_INVENTORY_DUNGEONS, "has no room for so many dungeon items");
    for (const std::string& name : m_itemsDungeon)
        check.require(ItemsAttrs::exists(name), fmt::format("there is no item \"{}\"", name));
}

void InventoryScreen::makeCells() {
    // Both SetupInventory and Show come here, so the second call must add nothing. The main grid
    // is the one to test, as it gets its 32 cells even when there are no dungeon items.
    if (!m_listWidgetsInventory.empty())
        return;
    // These cells are named after their items, by which they look them up. The main cells are just
    // numbered from Cell1 to Cell32 and are handed their entries.
    for (const std::string& name : m_itemsDungeon)
        m_listWidgetsInventoryDungeons.emplace_back(addCell(*m_PrefabWidgetDungeons, name, *m_contentDungeons));
    for (int number = 1; number <= C_INVENTORY_QUANTITY; ++number)
        m_listWidgetsInventory.emplace_back(
            addCell(*m_PrefabWidgetInventory, fmt::format("Cell{}", number), *m_contentInventory));
}

void InventoryScreen::ShowPanel(const Node* panel, const InventoryItem* entry) {
    // This covers the cell being tapped too, so a cell has to show its own frame after this call.
    for (InventoryCell* cell : m_inventoryScreen->findAllBelow<InventoryCell>())
        cell->HideSelectedImage();
    for (Node* other : {hint, m_infoWeapon, m_infoPotions, m_infoDungeonsItems})
        other->setActive(other == panel);
    // Without an entry the portrait is emptied, so it does not keep the last picture.
    portrait->sprite = entry ? entry->getSprite() : SpriteRef();
}

// Asked when the panel opens and again at the tap, since the count or the bait may have changed in
// between.
bool InventoryScreen::canUsePotion() const {
    return shownPotion->count > 0 && BaitManager::canUse(shownPotion->name);
}
