#pragma once

#include "core/Persistence/SaveLoad.h"
#include "core/Possessions/Spell.h"

/// The catalogue of spells, and the battle slots that hold the equipped ones.
class Spells : public SaveLoad {
public:
    static inline Ref<Spells> instance;

    std::vector<Ref<Spell>> spells;
    std::vector<int> slotLevels;  ///< The ranks at which the second and later slots open, ascending.

    int actual = 0;  ///< The selected spell's index.

    /// Throws std::out_of_range for an unknown name.
    Spell& get(std::string_view name) const { return requireNamed(spells, name); }
    /// The selected spell.
    Spell& get() const { return *spells.at(actual); }
    void select(int i) { actual = i; }

    /// How many slots are open at the player's rank.
    int getSlots() const;
    /// Null when the slot is empty.
    Spell* getSpellInSlot(int slot) const;
    /// The lowest open slot that is empty, or -1.
    int getFreeSlot() const;
    int totalEquiped() const;

    bool CanResetSkills() const { return refund() > 0; }
    /// Gives every point back, and leaves only the base spell, at its first level in the first slot.
    void ResetSkills();

    void onCheck(ContentCheck& check) const override;

private:
    void onRead() override { numberEntries(spells); }
    void onCreate() override { instance = this; }
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    int refund() const;
};
BOOST_DESCRIBE_STRUCT(Spells, (SaveLoad), (spells, slotLevels))
