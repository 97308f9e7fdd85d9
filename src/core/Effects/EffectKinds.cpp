/*
 * Sorts effects by what their power measures, and derives the label's key from that kind.
 */
#include "core/Effects/EffectKinds.h"

PowerType EffectKinds::getPowerType(EffectType e) {
    // This list also decides, through isSleepBreakDamage, which effects wake a sleeper and can be
    // critical. Super isn't in it, though isDamage accepts it.
    if (among(e, Water, Fire, Ice, Poison, Thunder, Earth, Dark, Light))
        return PowerType::Damage;
    if (among(e, Defence, MagicDefence, Strength, MagicPower))
        return PowerType::Defence;
    switch (e) {
    case Cure: return PowerType::Cure;
    case Agility: return PowerType::Agility;
    case BlockManipulation: return PowerType::Block;
    case Invert: return PowerType::Invert;
    // Drain ends here too, so it has no label although isCure accepts it.
    default: return PowerType::None;
    }
}

const char* EffectKinds::powerName(EffectType e) {
    switch (getPowerType(e)) {
    case PowerType::Damage: return "damage";
    case PowerType::Defence: return "defence";
    case PowerType::Cure: return "cure";
    case PowerType::Agility: return "agility";
    case PowerType::ExtraDamage: return "extra_damage";
    default: return "";
    }
}
