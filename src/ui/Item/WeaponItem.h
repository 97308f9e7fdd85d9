#pragma once

#include "ui/Item/BaseItem.h"

class MoneyView;
class Weapon;
class WeaponView;

/// A weapon's row in the shop. Its node needs a LockedView.
class WeaponItem : public BaseItem {
public:
    Ref<WeaponView> weaponView;
    Ref<MoneyView> moneyView;
    Ref<Node> availableView;  ///< Shown once it is owned.
    Ref<Node> buyButton;
    Ref<Node> equipButton;
    Ref<Node> equippedView;

    void SetupWidget() override;
    void UpdateWidget() override;
    int getOrder() const override;

    /// A weapon that is bought goes straight into the player's hand.
    void buy();
    /// Grants the weapon without payment or pop-up.
    void forceBuy();
    /// Does nothing unless it is owned.
    void equip();
    void showInfo();

private:
    void onEnable() override;
    void onFrame() override { UpdateWidget(); }

    Weapon& weapon() const;
};
BOOST_DESCRIBE_STRUCT(WeaponItem, (BaseItem),
                      (weaponView, moneyView, availableView, buyButton, equipButton, equippedView, buy, equip,
                       showInfo))
