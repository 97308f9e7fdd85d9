#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Button;
class Image;
class InventoryItem;
class ItemValues;
class Text;
class Weapon;
class WidgetInventory;
class WidgetInventoryDungeons;

/// The panel of what the player has bought since the game started, one cell for each kind, and of the dungeon items.
/// The list is not saved. Its static operations do nothing in a scene without the panel.
class InventoryScreen : public Component {
public:
    static constexpr int C_INVENTORY_QUANTITY = 32;  ///< Entries past so many have no cell.
    static constexpr int C_INVENTORY_DUNGEONS = 4;   ///< The dungeon items that the panel has room for.

    Ref<Node> m_inventoryScreen;
    Ref<WidgetInventory> m_PrefabWidgetInventory;
    Ref<WidgetInventoryDungeons> m_PrefabWidgetDungeons;
    Ref<Node> m_contentInventory;
    Ref<Node> m_contentDungeons;
    std::vector<std::string> m_itemsDungeon;
    Ref<Node> hint;  ///< Shown while nothing is selected.

    Ref<Node> m_infoWeapon;
    Ref<Text> m_nameWeapon, m_dayDamage, m_nightMaDamage, m_txtValueWeapon;
    Ref<Button> m_btnEquipItem;

    Ref<Node> m_infoPotions;
    Ref<Text> m_namePotion, m_descriptionPotion, m_txtValuePotion;
    Ref<Button> m_btnUseItem;

    Ref<Node> m_infoDungeonsItems;
    Ref<Text> m_nameDungeonItem, m_descriptionDungeonItem, m_txtValueItem;

    Ref<Image> portrait;  ///< Of the selected entry, whichever panel describes it.

    static InventoryScreen* Instance();
    /// Makes the cells.
    static void SetupInventory();
    static void AddItemToInventory(InventoryItem& item);

    void Show();
    void Hide();
    void UpdateInventory();

    void ShowInfoWeapon(Weapon& weapon);
    void ShowInfoPotion(ItemValues& potion);
    void ShowInfoDungeons(const ItemValues& item);
    // Of the entry whose panel is open.
    void EquipWeapon();
    void UsePotion();

    void onCheck(ContentCheck& check) const override;

private:
    static inline Ref<InventoryScreen> _instance;

    void onCreate() override { _instance = this; }

    void makeCells();
    /// Clears the selection, and leaves only that one of the panels and the hint showing.
    void ShowPanel(const Node* panel, const InventoryItem* entry);
    bool canUsePotion() const;

    std::vector<Ref<WidgetInventory>> m_listWidgetsInventory;
    std::vector<Ref<WidgetInventoryDungeons>> m_listWidgetsInventoryDungeons;
    std::vector<Ref<InventoryItem>> m_listInventory;
    Ref<Weapon> shownWeapon;
    Ref<ItemValues> shownPotion;
};
BOOST_DESCRIBE_STRUCT(InventoryScreen, (Component),
                      (m_inventoryScreen, m_PrefabWidgetInventory, m_PrefabWidgetDungeons, m_contentInventory,
                       m_contentDungeons, m_itemsDungeon, hint, m_infoWeapon, m_nameWeapon, m_dayDamage,
                       m_nightMaDamage, m_txtValueWeapon, m_btnEquipItem, m_infoPotions, m_namePotion,
                       m_descriptionPotion, m_txtValuePotion, m_btnUseItem, m_infoDungeonsItems, m_nameDungeonItem,
                       m_descriptionDungeonItem, m_txtValueItem, portrait, Show, Hide, EquipWeapon, UsePotion))
