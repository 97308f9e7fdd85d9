#pragma once

#include "core/Effects/EffectAttrs.h"

/// What an effect's power measures.
enum class PowerType { None, Damage, Defence, Cure, Agility, ExtraDamage, Block, Invert };

/// What follows from an effect's type alone, whatever the catalogue says. EffectTypesAttrs offers all of it too.
class EffectKinds {
    using enum EffectType;

    template <class... Types>
    static constexpr bool among(EffectType e, Types... types) {
        return ((e == types) || ...);
    }

public:
    static bool isDamage(EffectType e) { return among(e, Super, Water, Fire, Thunder, Earth, Dark, Light); }
    static bool isPoisonDamage(EffectType e) { return among(e, Fire, Ice, Poison); }
    static bool isDamagePerTurn(EffectType e) { return isPoisonDamage(e); }
    static bool isSleepBreakDamage(EffectType e) { return e == None || getPowerType(e) == PowerType::Damage; }
    static bool CanCritical(EffectType e) { return isSleepBreakDamage(e); }
    static bool CanEnemyCritical(EffectType e) { return e == None; }
    static bool isBuff(EffectType e) {
        return among(e, Defence, MagicDefence, Agility, Invert, BlockManipulation, Strength, MagicPower);
    }
    static bool isDebuff(EffectType e) { return among(e, Fire, Ice, Sleep, Poison, Silence); }
    static bool isSelfEffect(EffectType e) { return isBuff(e) || isCure(e); }
    /// Drain is both: it takes from the opponent and gives to its user.
    static bool isOponentEffect(EffectType e) { return e == Drain || (e != All && !isSelfEffect(e)); }
    static bool isDuration(EffectType e) { return isBuff(e) || isDebuff(e) || e == Freeze; }
    static bool isDayNight(EffectType e) { return among(e, Dark, Light); }
    static bool isCure(EffectType e) { return among(e, Cure, Drain); }
    static bool isDrain(EffectType e) { return e == Drain; }
    static bool isSleep(EffectType e) { return e == Sleep; }
    static bool isPhysicalDamage(EffectType e) { return e == Earth; }
    static bool isInvert(EffectType e) { return e == Invert; }
    static bool isBlockManupulation(EffectType e) { return e == BlockManipulation; }
    static bool isStrength(EffectType e) { return e == Strength; }
    static bool isMagicPower(EffectType e) { return e == MagicPower; }
    /// Whether it does anything in the player's hands.
    static bool suitsSpell(EffectType e) {
        return !among(e, Strength, MagicPower, MagicDefence, BlockManipulation, Invert, Drain);
    }

    // Traits that no effect has at present.
    static bool isRepeat(EffectType) { return false; }
    static bool isTurns(EffectType) { return false; }
    static bool isInvertedDamage(EffectType) { return false; }
    static bool effectStronger(EffectType, Element) { return false; }

    static PowerType getPowerType(EffectType e);
    /// The key of the text that labels the power; empty when it has no label.
    static const char* powerName(EffectType e);
    static const char* turnsName(EffectType) { return "turns"; }

    // What a snapshot does, each 0 unless its type does that.
    static float getDamage(const EffectSnapshot& s) { return isDamage(s.e) ? s.damage : 0; }
    static float getPoisonDamage(const EffectSnapshot& s) { return isPoisonDamage(s.e) ? s.poisonDamage : 0; }
    static float getCure(const EffectSnapshot& s) { return isCure(s.e) ? s.power : 0; }
    static float getDefence(const EffectSnapshot& s) { return s.e == Defence ? s.power : 0; }
    static float getMagicDefence(const EffectSnapshot& s) { return s.e == MagicDefence ? s.power : 0; }
    static float getAgility(const EffectSnapshot& s) { return s.e == Agility ? s.power : 0; }
    static float getWeakness(const EffectSnapshot&) { return 0; }
};
