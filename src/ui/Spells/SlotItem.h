#pragma once

#include "battle/Buttons/SpellSlotView.h"

/// A battle slot on the spells screen. Its buttons act on the chosen spell, which is that of the selected row.
class SlotItem : public SpellSlotView {
public:
    Ref<Node> equipButton;
    Ref<Node> unequipButton;
    Ref<Node> overwriteButton;  ///< Shown while the chosen spell could take the place of the slot's.

    void equip();
    void unequip();
    /// Takes the chosen spell, and any other of its effect, out of its slot.
    void removeDuplicate();
    /// Puts the chosen spell here, whatever was here and wherever it was.
    void overwrite();

private:
    void onEnable() override { draw(); }
    void onFrame() override { draw(); }
    void draw();
};
BOOST_DESCRIBE_STRUCT(SlotItem, (SpellSlotView),
                      (equipButton, unequipButton, overwriteButton, equip, unequip, removeDuplicate, overwrite))
