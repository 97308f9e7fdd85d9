#pragma once

#include "support/Color.h"
#include "ui/Item/BaseItem.h"

class Weapon;
class WeaponView;

/// An owned weapon in the map's chooser. The equipped one is outlined.
class WeaponSelectItem : public BaseItem {
public:
    Color selectColor;
    Ref<WeaponView> weaponView;

    bool visible() const override;
    /// Equips it, and closes the chooser.
    void select();

private:
    void onEnable() override;
    void onFrame() override;
    Weapon& weapon() const;
};
BOOST_DESCRIBE_STRUCT(WeaponSelectItem, (BaseItem), (selectColor, weaponView, select))
