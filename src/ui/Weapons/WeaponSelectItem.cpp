/*
 * An item that looks its weapon up by name at each use and keeps no reference to it. select stores
 * the weapon's id in Weapons, and onFrame reads it back to draw the outline.
 */
#include "ui/Weapons/WeaponSelectItem.h"

#include "core/Possessions/Weapons.h"
#include "engine/widgets/Image.h"
#include "ui/Map/MapScreen.h"
#include "ui/Weapons/WeaponView.h"

bool WeaponSelectItem::visible() const {
    return weapon().available;
}

void WeaponSelectItem::select() {
    if (!weapon().available)
        return;
    Weapons::instance->select(weapon().id);
    MapScreen::selectNone();
}

void WeaponSelectItem::onEnable() {
    weaponView->Build(weapon());
}

void WeaponSelectItem::onFrame() {
    constexpr float outline = 1.5f;
    Material& material = weaponView->image->material;
    material.borderColor = selectColor;
    // Compared on each frame, so picking another weapon takes this outline away without the items
    // having to tell each other.
    material.borderSize = Weapons::instance->actual == weapon().id ? outline : 0;
}

Weapon& WeaponSelectItem::weapon() const {
    return requireNamed(Weapons::instance->weapons, name);
}
