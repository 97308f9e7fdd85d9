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
    referenceWeapon = &requireNamed(Weapons::instance->weapons, name);
    node().require<LockedView>().rank = referenceWeapon->minRank;
    UpdateWidget();
}

void WeaponItem::UpdateWidget() {
    const bool isOwned = referenceWeapon->available;
    const bool isEquipped = referenceWeapon->id == Weapons::instance->actual;
    availableView->setActive(isOwned);
    buyButton->setActive(!isOwned && !MultiplayerSocial::isView());
    equipButton->setActive(isOwned && !isEquipped);
    equippedView->setActive(isEquipped);
}

int WeaponItem::getOrder() const {
    return MoneyView::getValueOrder(referenceWeapon->moneyType, referenceWeapon->getValue(), referenceWeapon->getOff());
}

void WeaponItem::buy() {
    const Weapon& weapon = *referenceWeapon;
    if (!requireRank(weapon.minRank) || !MoneyView::buy(weapon.moneyType, weapon.getValue(), weapon.getOff(), name))
        return;
    forceBuy();
    BoughtItemScreen::instance->show(weapon.sprite, weapon.displayName());
}

void WeaponItem::forceBuy() {
    Analytics::LogEvent("Buy_Weapon", referenceWeapon->priceKey(), 1);
    referenceWeapon->available = true;
    equip();
    InventoryScreen::AddItemToInventory(*referenceWeapon);
    UpdateWidget();
}

void WeaponItem::equip() {
    if (referenceWeapon->available)
        Weapons::instance->select(referenceWeapon->id);
}

void WeaponItem::showInfo() {
    WeaponInfoScreen::instance->show(*referenceWeapon);
}

void WeaponItem::onEnable() {
    // The language, and the remote price, may have changed since the row was made.
    weaponView->Build(*referenceWeapon);
    moneyView->Build(referenceWeapon->moneyType, referenceWeapon->getValue(), referenceWeapon->getOff());
}
