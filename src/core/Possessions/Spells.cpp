/*
 * Manages the slots shared by the equipped spells, and resets and stores the player's progress in
 * them. No slot table exists: each spell carries its own slot number and equipped flag, and
 * getSpellInSlot searches for a match. Slot numbers start at 0, and the player's rank decides how
 * many are open.
 */
#include "core/Possessions/Spells.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "core/Progress/Player.h"
#include "core/Progress/Stars.h"
#include "core/Values/CatalogueChecks.h"

namespace {

std::string keyOf(int index, char field) {
    return fmt::format("spell{}.{}=", index, field);
}

}  // namespace

int Spells::getSlots() const {
    // The first slot is open at every rank. With slotLevels 5 and 15, rank 10 gives 1 + 1 = 2
    // slots.
    return 1 + std::ranges::count_if(slotLevels, [](int rank) { return Stars::instance->rank >= rank; });
}

Spell* Spells::getSpellInSlot(int slot) const {
    for (Spell* spell : spells)
        if (spell && spell->equiped && spell->slot == slot)
            return spell;
    return nullptr;
}

int Spells::getFreeSlot() const {
    for (int slot = 0; slot < getSlots(); ++slot)
        if (!getSpellInSlot(slot))
            return slot;
    return -1;
}

int Spells::totalEquiped() const {
    return std::ranges::count_if(spells, [](const Spell* spell) { return spell && spell->equiped; });
}

int Spells::refund() const {
    int points = 0;
    forEachEntry(spells, [&](const Spell& spell, int) { points += spell.refund(); });
    return points;
}

void Spells::ResetSkills() {
    // The refund must be counted before the loop, which wipes the levels it is computed from.
    Player::instance->addSkillPoints(refund());
    forEachEntry(spells, [](Spell& spell, int) {
        // The other spells keep their old slot number, which getSpellInSlot ignores while they are
        // not equipped.
        spell.equiped = spell.isBase();
        spell.level = spell.isBase() ? 0 : Spell::notLearned;
        if (spell.isBase())
            spell.slot = 0;
    });
}

void Spells::onSave(SecurePrefs& prefs) {
    forEachEntry(spells, [&](const Spell& spell, int index) {
        prefs.set(keyOf(index, 'l'), spell.level);
        prefs.set(keyOf(index, 'e'), spell.equiped);
        prefs.set(keyOf(index, 's'), spell.slot);
    });
}

void Spells::onLoad(SecurePrefs& prefs) {
    forEachEntry(spells, [&](Spell& spell, int index) {
        // The bounds run from notLearned to the last index of levels, because getLevel uses the
        // value as an index.
        spell.level =
            prefs.getInt(keyOf(index, 'l'), Spell::notLearned, Spell::notLearned, std::ssize(spell.levels) - 1);
        // This needs the level read just above: a spell that is not learned does not come back
        // equipped.
        spell.equiped = prefs.getFlag(keyOf(index, 'e')) && spell.isLearned();
        // The highest slot number equals the size of slotLevels, as the first slot has no entry
        // there: two entries mean slots 0 to 2.
        spell.slot = prefs.getInt(keyOf(index, 's'), 0, 0, std::ssize(slotLevels));
    });
    // Recharging waits until every spell has its loaded level.
    if (MonsterCatchManager::instance)
        MonsterCatchManager::instance->rechargeLearnedSpells();
}

void Spells::onCheck(ContentCheck& check) const {
    checkEntries(check, spells);
    check.require(std::ranges::is_sorted(slotLevels), "its slotLevels are out of order");
    check.require(std::ranges::count_if(spells, [](const Spell* spell) { return spell && spell->isBase(); }) == 1,
                  "needs exactly one base spell, whose effect is Fire");
}
