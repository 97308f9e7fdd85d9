#pragma once

#include "core/Items/ItemValues.h"
#include "core/Monsters/MonsterKinds.h"

/// Says what kind of entries a list holds. It does nothing.
class ItemList : public Component {
public:
    bool isItem = false;
    bool isObject = false;
    ItemType type = ItemType::None;
    bool isMonster = false;
    MonsterSection section = MonsterSection::None;
    bool isWeapon = false;
    bool isArmour = false;
    bool isCastle = false;
    bool isSpell = false;
    bool isSkin = false;
};
BOOST_DESCRIBE_STRUCT(ItemList, (Component),
                      (isItem, isObject, type, isMonster, section, isWeapon, isArmour, isCastle, isSpell, isSkin))

/// A marker, which does nothing.
class UnloadButton : public Component {};
BOOST_DESCRIBE_STRUCT(UnloadButton, (Component), ())
