#pragma once

#include "core/Effects/EffectAttrs.h"
#include "core/Values/CatalogueEntry.h"

struct SpellLevel {
    int minRank = 0;
    int points = 0;  ///< What learning it costs.
    int effectLevel = 0;
    int mana = 0;
};
BOOST_DESCRIBE_STRUCT(SpellLevel, (), (minRank, points, effectLevel, mana))

/// One spell of the catalogue, and how far the player has learned it.
class Spell : public CatalogueEntry {
public:
    static constexpr int notLearned = -1;

    int id = -1;       ///< Its index in the catalogue.
    std::string desc;  ///< The key of an interface text.
    EffectType effect = EffectType::None;
    std::vector<SpellLevel> levels;

    int level = notLearned;
    bool equiped = false;
    int slot = 0;

    // In a battle.
    bool isUsed = false;
    float currentCooldownTime = 0;
    float currentChargeTime = 0;
    float charges = 0;

    bool isLearned() const { return level >= 0; }
    /// The one that is never unlearned.
    bool isBase() const { return effect == EffectType::Fire; }
    bool isDayNight() const;
    std::string getPowerName() const;

    // At the current level: null, 0, false or empty while the spell is not learned.
    const SpellLevel* getLevel() const { return isLearned() ? &levels.at(level) : nullptr; }
    EffectAttrs attrs() const;
    int getMana() const { return isLearned() ? getLevel()->mana : 0; }
    float getAccuracy() const { return attrs().accuracy; }
    int getMinTurns() const { return attrs().minTurns; }
    int getMaxTurns() const { return attrs().maxTurns; }
    float getDuration() const { return attrs().effectTime; }
    float getCooldown() const { return attrs().skillCooldown; }
    int getCharges() const { return attrs().maxCharges; }
    int getDayDamage() const { return dayDamage(effectLevel()); }
    int getNightDamage() const { return nightDamage(effectLevel()); }
    std::string getPowerString() const;
    int isPowerGoodOrBad() const;
    bool isDayGood() const;
    bool isNightGood() const;

    // At the next level, or at the last once it is reached.
    int getNextMana() const { return next().mana; }
    int getNextMinRank() const { return next().minRank; }
    int getNextPoints() const { return next().points; }
    float getNextAccuracy() const { return nextAttrs().accuracy; }
    int getNextMinTurns() const { return nextAttrs().minTurns; }
    int getNextMaxTurns() const { return nextAttrs().maxTurns; }
    float getNextDuration() const { return nextAttrs().effectTime; }
    float getNextCooldown() const { return nextAttrs().skillCooldown; }
    int getNextCharges() const { return nextAttrs().maxCharges; }
    int getNextDaydamage() const { return dayDamage(next().effectLevel); }
    int getNextNightdamage() const { return nightDamage(next().effectLevel); }
    std::string getNextPowerString() const;

    bool isMaxLevel() const { return level + 1 >= std::ssize(levels); }
    bool canUpgrade() const;
    /// Pays for the next level and takes a free slot, or tells the player what is lacking.
    bool upgrade();
    /// The points that a reset gives back for it.
    int refund() const;

    bool canEquip(int into) const;
    /// Tells the player when it cannot.
    bool equip(int into);
    void unequip() { equiped = false; }

    void onCheck(ContentCheck& check) const override;

private:
    int effectLevel() const { return isLearned() ? getLevel()->effectLevel : notLearned; }
    const SpellLevel& next() const { return levels.at(isMaxLevel() ? levels.size() - 1 : level + 1); }
    EffectAttrs nextAttrs() const;
    int dayDamage(int atEffectLevel) const;
    int nightDamage(int atEffectLevel) const;
};
BOOST_DESCRIBE_STRUCT(Spell, (CatalogueEntry), (id, desc, effect, levels))
