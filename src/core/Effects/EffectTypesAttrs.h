#pragma once

#include "core/Effects/EffectKinds.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// One type of effect, with its parameters at each level.
struct Effect {
    std::string tag;
    EffectType effect = EffectType::None;
    Element element = Element::None;
    std::string showName;  ///< The key of an interface text.
    SpriteRef sprite;
    SpriteRef battleIcon;  ///< `sprite` unless given.
    std::vector<EffectAttrs> levels;
    float powerFactor = 1;
    bool useMultiplyFactor = false;  ///< Damages are level 0's, grown by `powerFactor` of themselves with each level.
    int cooldown = 0;
};
BOOST_DESCRIBE_STRUCT(Effect, (),
                      (tag, effect, element, showName, sprite, battleIcon, levels, powerFactor, useMultiplyFactor,
                       cooldown))

/// The catalogue of battle effects. Asking for a type or a level that it lacks throws std::out_of_range, except that
/// most getters take a negative level for "not learned" and give 0.
class EffectTypesAttrs : public Component, public EffectKinds {
public:
    static inline Ref<EffectTypesAttrs> instance;

    std::vector<Effect> effects;

    /// Null when the type is not listed. Of a type listed twice the later entry holds.
    const Effect* find(EffectType e) const;
    const Effect& get(EffectType e) const;
    EffectAttrs get(EffectType e, int level) const { return get(e).levels.at(level); }
    /// Power, accuracy and turns, `t` of the way to the next level; all else is 0.
    EffectAttrs get(EffectType e, int level, float t) const;

    // What a level does, each 0 unless the type does that.
    using EffectKinds::getAgility, EffectKinds::getCure, EffectKinds::getDamage, EffectKinds::getDefence,
        EffectKinds::getMagicDefence, EffectKinds::getPoisonDamage, EffectKinds::getWeakness;
    float getDamage(EffectType e, int level) const;
    float getDayDamage(EffectType e, int level) const;
    float getNightDamage(EffectType e, int level) const;
    float getPoisonDamage(EffectType e, int level) const;
    /// The direct damage, or else the damage over time.
    float getGenericDamage(EffectType e, int level) const;
    float getCure(EffectType e, int level) const;
    float getDefence(EffectType e, int level) const;
    float getMagicDefence(EffectType e, int level) const;
    float getGenericDefence(EffectType e, int level) const;
    float getAgility(EffectType e, int level) const;
    float getWeakness(EffectType, int) const { return 0; }
    float getExtraDamage(EffectType, int) const { return 0; }

    /// Of a monster's skill or a weapon's attack. Without a cooldown of its own it takes the type's.
    EffectSnapshot getSnapshot(EffectType e, const EffectAttrs& attr, float power) const;
    /// Of a spell or a power-up.
    EffectSnapshot getSnapshot(EffectType e, int level, float power) const;

    /// For a monster's skill; with `poison`, damage includes that over time.
    static std::string powerToString(EffectType e, const EffectAttrs& effect, float power, bool poison);
    /// For a spell.
    std::string powerToString(EffectType e, int level, int power) const;
    /// 1 when this is the better half of the day for the effect, -1 when it is not, 0 when the hour does not matter.
    int isPowerGoodOrBad(EffectType e, int level) const;
    bool isDayDamageGood(EffectType e, int level) const { return getDayDamage(e, level) > getNightDamage(e, level); }
    bool isNightDamageGood(EffectType e, int level) const { return getDayDamage(e, level) < getNightDamage(e, level); }

    void onCheck(ContentCheck& check) const override;

private:
    void onRead() override;
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(EffectTypesAttrs, (Component), (effects))
