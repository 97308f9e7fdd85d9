/*
 * Draws the slot and its buttons anew each frame from the spell list and the row selected on
 * SpellsScreen. The button actions change only the spells, and the next draw shows the result.
 * They need a chosen spell; while there is none, draw hides all three buttons.
 */
#include "ui/Spells/SlotItem.h"

#include "core/Possessions/Spells.h"
#include "engine/scene/Node.h"
#include "ui/Spells/SpellItem.h"
#include "ui/Spells/SpellsScreen.h"

namespace {

Ref<Spell> chosenSpell() {
    const SpellItem* row = SpellsScreen::instace->actual;
    return row ? row->spell : nullptr;
}

}  // namespace

void SlotItem::equip() {
    chosenSpell()->equip(i);
}

void SlotItem::unequip() {
    chosenSpell()->unequip();
}

void SlotItem::removeDuplicate() {
    forEachEntry(Spells::instance->spells, [effect = chosenSpell()->effect](Spell& spell, int) {
        if (spell.effect == effect)
            spell.unequip();
    });
}

void SlotItem::overwrite() {
    // The order matters. Taking out the chosen spell and its like first means that the lookup
    // below finds only a spell of another effect, and the slot has been cleared before equip runs.
    removeDuplicate();
    if (Spell* held = Spells::instance->getSpellInSlot(i))
        held->unequip();
    equip();
}

void SlotItem::draw() {
    const Spell* held = m_referenceSpell = Spells::instance->getSpellInSlot(i);
    const Spell* chosen = chosenSpell();
    showLock();
    equipButton->setActive(chosen && chosen->canEquip(i));
    unequipButton->setActive(held && held == chosen);
    overwriteButton->setActive(held && chosen && held != chosen && chosen->isLearned());
    view->setActive(held != nullptr);
    if (!held)
        return;
    showSummary();
    showCharges();
}
