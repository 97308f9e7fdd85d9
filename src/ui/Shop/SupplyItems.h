#pragma once

#include "ui/Shop/ItemRow.h"

/// The row of a bait or a potion, which can be used on the spot.
class BaitItem : public ItemRow {
public:
    Ref<Node> useButton;

    void use();

private:
    void drawButtons() override;
};
BOOST_DESCRIBE_STRUCT(BaitItem, (ItemRow), (useButton, use))

/// The row of a power-up, which can be taken into battle.
class PowerupItem : public ItemRow {
public:
    static constexpr int mostEquipped = 2;

    Ref<Node> equipButton;
    Ref<Node> unequipButton;

    void equip();
    void unequip();

private:
    void drawButtons() override;
    bool& equiped() const;
};
BOOST_DESCRIBE_STRUCT(PowerupItem, (ItemRow), (equipButton, unequipButton, equip, unequip))
