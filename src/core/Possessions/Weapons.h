#pragma once

#include "core/Effects/EffectAttrs.h"
#include "core/Persistence/SaveLoad.h"
#include "core/Values/InventoryItem.h"

/// What a weapon's attack does besides its damage.
struct WeaponSkill {
    std::string name;
    int mana = 0;
    EffectType effect = EffectType::None;
    EffectAttrs custom;
};
BOOST_DESCRIBE_STRUCT(WeaponSkill, (), (name, mana, effect, custom))

/// One weapon of the catalogue.
class Weapon : public InventoryItem {
public:
    struct Damage {
        int dayMin, dayMax, nightMin, nightMax;
    };

    int id = -1;  ///< Its index in the catalogue.
    bool specialMoney = false;
    float off = 0;
    int dayMin = 0;
    int dayMax = 0;
    int nightMin = 0;
    int nightMax = 0;
    int rank = 0;     ///< Its tier.
    int minRank = 0;  ///< The player's rank needed to buy it.
    float cooldown = 0;
    StrokeAnimType strokeAnim = StrokeAnimType::Normal;
    std::string desc;  ///< The key of an interface text.
    WeaponSkill primary;

    bool available = false;  ///< Owned.

    int getValue() const { return remoteValue("weapon", value); }
    float getOff() const { return remoteOff("weapon", off); }
    Damage getDamage() const { return {dayMin, dayMax, nightMin, nightMax}; }

    void onCheck(ContentCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(Weapon, (InventoryItem),
                      (id, specialMoney, off, dayMin, dayMax, nightMin, nightMax, rank, minRank, cooldown, strokeAnim,
                       desc, primary))

/// The catalogue of weapons: which the player owns, and which one goes into battle.
class Weapons : public SaveLoad {
public:
    static inline Ref<Weapons> instance;

    std::vector<Ref<Weapon>> weapons;

    int actual = -1;  ///< The selected weapon's index; a new player has none.

    /// The selected weapon, or null.
    Weapon* get() const { return actual < 0 ? nullptr : weapons.at(actual).get(); }
    /// Null for an unknown name.
    Weapon* get(std::string_view name) const { return findNamed(weapons, name); }
    void select(int i) { actual = i; }
    /// The selected weapon's best hit at this hour; 0 without one.
    int getMax() const;

    // Of the weapons that the player owns.
    int countAvailable() const;
    int maxRank() const;
    bool hasRank(int rank) const;
    bool hasSword(int id) const;

    void onCheck(ContentCheck& check) const override;

private:
    void onRead() override { numberEntries(weapons); }
    void onCreate() override { instance = this; }
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;
};
BOOST_DESCRIBE_STRUCT(Weapons, (SaveLoad), (weapons))
