/*
 * Works out everything about one move from the move itself and a snapshot of the battle, without
 * touching either. resolveAction first computes the damage, as a split weapon hit or as a whole,
 * then applies full immunity or picks the kind of hit, and last applies a cure or the critical and
 * bonus factors. Later steps read what earlier ones wrote into the action. The random rolls come
 * in with the snapshot, so equal input gives an equal action.
 */
#include "battle/Rules/ActionRules.h"

#include "core/Effects/EffectKinds.h"
#include "support/Log.h"

namespace {

/// Resistance lessens what does harm, and leaves alone what does not.
int resisted(int damage, float resistance) {
    // A negative resistance turns harm into healing: 10 at -1.5 becomes -15. Damage that is
    // already negative passes unchanged.
    return damage > 0 ? roundHalfEven(damage * resistance) : damage;
}

// Only a player's move whose own damage and whose effect both do something is split. All others
// are computed whole.
bool isSplitHit(const Move& move) {
    const EffectSnapshot& effect = move.effect;
    return move.byPlayer && effect.e != EffectType::None && move.damage != 0 &&
           (effect.damage != 0 || effect.poisonDamage != 0);
}

float magicPart(const EffectSnapshot& effect, float resistance) {
    return effect.damage > 0 ? roundHalfEven(effect.damage * resistance) : effect.damage;
}

void dealSplitDamage(BattleAction& action, const Move& move, const Circumstances& now) {
    // Each part meets its own resistance and is rounded before the sum. With factors of 1, a hit
    // of 20 at plain resistance 0.5 gives 10, an effect of 7 at 0.5 gives 3.5, rounded to 4, and
    // the action deals 14.
    const int physical = resisted(roundHalfEven(now.windowDamage * (now.dmgFactor * move.damage)), now.plainResistance);
    const float magic = magicPart(move.effect, now.effectResistance);
    Log::info("physicalDamage: {}", physical);
    Log::info("magicDamage: {}", magic);
    action.damage = roundHalfEven(physical + magic);
    action.isEffectFromWeapon = true;
    action.processedEffectDamage = magic;
    // The effect may be dropped here while the physical part still counts. The Immune set below is
    // what playerHitKind falls back on when no other kind applies.
    action.effect.e = carriedEffect(move, now.effectResistance);
    if (!action.hasEffect())
        action.type = HitKind::Immune;
}

void dealWholeDamage(BattleAction& action, const Move& move, const Circumstances& now) {
    const int ofEffect = action.hasEffect() ? roundHalfEven(move.effect.damage) : 0;
    const int damage = roundHalfEven(now.windowDamage * (now.dmgFactor * move.damage) + ofEffect);
    // A monster's move passes 1, so resistance does not scale it here.
    action.damage = resisted(damage, move.byPlayer ? now.effectResistance : 1);
}

bool isPlayerCritical(const BattleAction& action, const Move& move, const Circumstances& now) {
    // With a margin of 0.8 the player's bar must be at least 80% up its range and the monster's at
    // most 20%. An ignoreBlock of 0.3 relaxes both to 50%, and it is also added to the chance of a
    // critical effect below.
    const float margin = now.criticalMargin - now.ignoreBlock;
    const bool isWellTimed =
        now.playerBar.value >= now.playerBar.at(margin) && now.monsterBar.value <= now.monsterBar.at(1 - margin);
    if (isWellTimed && (action.isEffectFromWeapon || !action.hasEffect()))
        return true;
    return action.hasEffect() && now.criticalRoll < now.ignoreBlock + move.criticalChance;
}

// The order sets the precedence: weakness beats resistance, both beat absorption, and a critical
// comes last. It reads the action's effect, so a dropped one no longer counts as weak or resisted.
HitKind playerHitKind(const BattleAction& action, const Move& move, const Circumstances& now) {
    if (EffectKinds::isOponentEffect(action.effect.e) && (now.isWeak || now.resists))
        return now.isWeak ? HitKind::SuperEffective : HitKind::LowEffect;
    // resistanceTo returns the negated sum once factors exceed 1, so an absorbing result is always
    // below -1.
    if (now.effectResistance < -1)
        return HitKind::Absorbed;
    return isPlayerCritical(action, move, now) ? HitKind::Critical : action.type;
}

HitKind monsterHitKind(const Move& move, const Circumstances& now) {
    if (now.missRoll > now.extraAgility + move.accuracy)
        return HitKind::Miss;
    return move.criticalChance > now.criticalRoll ? HitKind::Critical : HitKind::Normal;
}

/// A share of the monster's hit points, but no more than the meter shows.
int cureAmount(float power, const Circumstances& now) {
    // Here the meter is on the scale of hit points, not from -1 to 1. Power 0.5 of 100 points
    // gives 50; with the meter at 30.4 the excess of 19.6 rounds to 20, and 30 is left.
    const int amount = roundHalfEven(power * now.monsterHp);
    return amount > now.meter ? amount - roundHalfEven(amount - now.meter) : amount;
}

int amplified(const BattleAction& action, const Circumstances& now) {
    // The critical factor comes first and rounds up, so 7 at 1.5 becomes 11. A monster's bonus of
    // 0.2 then makes that 13.
    const int damage = action.type == HitKind::Critical ? ceilToInt(action.damage * now.criticalFactor) : action.damage;
    if (action.isSelf || damage == 0)
        return now.inverts % 2 == 0 ? damage : -damage;
    const float bonus = action.hasEffect() ? now.magicPower : now.strength;
    if (bonus == 0)
        return damage;
    Log::info("{}{}", action.hasEffect() ? "INCREASE MAGIC POWER: " : "INCREASE MELEE DAMAGE: ", bonus);
    return roundHalfEven(damage * (1 + bonus));
}

}  // namespace

// A lead that would round to 0 becomes 1 or -1 by its sign, and an exact 0 counts as negative. Any
// other lead is returned unrounded.
float attackDamage(float lead) {
    if (roundHalfEven(lead) != 0)
        return lead;
    return lead > 0 ? 1 : -1;
}

// A split hit loses its effect only when the direct and the lasting part both round to 0, as a
// direct part of 1 alone does at resistance 0.5.
EffectType carriedEffect(const Move& move, float effectResistance) {
    const bool fizzles = isSplitHit(move) && roundHalfEven(move.effect.poisonDamage * effectResistance) == 0 &&
                         magicPart(move.effect, effectResistance) == 0;
    return fizzles ? EffectType::None : move.effect.e;
}

BattleAction resolveAction(const Move& move, const Circumstances& now) {
    BattleAction action;
    action.isSelf = move.byPlayer;
    action.mp = move.mana;
    action.selfName = move.selfName;
    action.strokeAnim = move.strokeAnim;
    action.power = roundHalfEven(now.windowPower * (now.powerFactor * move.power));
    action.effect = move.effect;
    action.effectName = move.effectName;
    (isSplitHit(move) ? dealSplitDamage : dealWholeDamage)(action, move, now);

    // Full immunity overrides whatever the damage step produced, for either actor. Clearing the
    // effect also keeps the branch for cures from running.
    if (now.effectResistance == 0) {
        action.damage = 0;
        action.type = HitKind::Immune;
        action.effect.e = EffectType::None;
    } else {
        action.type = move.byPlayer ? playerHitKind(action, move, now) : monsterHitKind(move, now);
    }

    // An immune target has already turned the cure away.
    if (action.effect.e == EffectType::Cure && now.meter > 0) {
        // A cure replaces the computed damage and skips amplified, so neither a critical, a bonus
        // nor an inversion changes its size.
        action.damage = cureAmount(move.effect.power, now);
        action.strokeAnim = StrokeAnimType::None;
    } else {
        action.damage = amplified(action, now);
    }
    return action;
}
