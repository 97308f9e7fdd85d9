#include "ui/Item/WeaponItem.h"

#include "core/Possessions/Weapons.h"

void WeaponItem::forceBuy() {
    Weapon& weapon = requireNamed(Weapons::instance->weapons, name);
    weapon.available = true;
    Weapons::instance->select(weapon.id);
}
