/*
 * Presents one weapon in the shop, where it can be bought, equipped or inspected. The weapon is
 * looked up by `name` at each use instead of being stored, and its state is redrawn every frame.
 * Buying pays first, then grants, equips and adds to the inventory through `forceBuy`.
 */
#include "ui/Item/WeaponItem.h"

#include "core/Possessions/Weapons.h"
#include "core/Services/Analytics.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Inventory/InventoryScreen.h"
#include "ui/Item/LockedView.h"
#include "ui/Item/MoneyView.h"
#include "ui/PopUps/BoughtItemScreen.h"
#include "ui/Weapons/WeaponInfoScreen.h"
#include "ui/Weapons/WeaponView.h"

void WeaponItem::SetupWidget() {
    // The LockedView on the same node draws the lock from this rank; `buy` checks the rank again
    // for itself.
    node().require<LockedView>().rank = weapon().minRank;
}

void WeaponItem::UpdateWidget() {
    const bool isOwned = weapon().available;
    const bool isEquipped = weapon().id == Weapons::instance->actual;
    availableView->setActive(isOwned);
    // On a visit to another player an unowned weapon shows no buy button.
    buyButton->setActive(!isOwned && !MultiplayerSocial::isView());
    equipButton->setActive(isOwned && !isEquipped);
    equippedView->setActive(isEquipped);
}

int WeaponItem::getOrder() const {
    return MoneyView::getValueOrder(weapon().moneyType, weapon().getValue(), weapon().getOff());
}

void WeaponItem::buy() {
    if (!requireRank(weapon().minRank) ||
        !MoneyView::buy(weapon().moneyType, weapon().getValue(), weapon().getOff(), name))
        return;
    forceBuy();
    BoughtItemScreen::instance->show(weapon().sprite, weapon().displayName());
}

void WeaponItem::forceBuy() {
    Analytics::LogEvent("Buy_Weapon", weapon().priceKey(), 1);
    // Must precede `equip`, which ignores a weapon that is not available.
    weapon().available = true;
    equip();
    InventoryScreen::AddItemToInventory(weapon());
}

void WeaponItem::equip() {
    if (weapon().available)
        Weapons::instance->select(weapon().id);
}

void WeaponItem::showInfo() {
    WeaponInfoScreen::instance->show(weapon());
}

void WeaponItem::onEnable() {
    // The language, and the remote price, may have changed since the row was made.
    weaponView->Build(weapon());
    moneyView->Build(weapon().moneyType, weapon().getValue(), weapon().getOff());
    UpdateWidget();
}

Weapon& WeaponItem::weapon() const {
    return requireNamed(Weapons::instance->weapons, name);
}
