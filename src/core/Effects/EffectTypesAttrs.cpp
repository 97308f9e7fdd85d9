/*
 * Looks up effects by type and turns a level's parameters into damages, cures, defences, battle
 * snapshots and display text. Damages go through damageAt, which may grow them from level 0, while
 * the other strengths are read from the level's own power. The getters give 0 for a type they do
 * not serve, so the level-based snapshot can add several of them up without asking which one
 * applies. Both snapshots start from timedBy, which also draws the number of turns.
 */
#include "core/Effects/EffectTypesAttrs.h"

#include "core/Progress/TimeSystem.h"
#include "core/Values/CatalogueChecks.h"
#include "engine/scene/Stage.h"
#include "support/Enums.h"
#include "support/NumberText.h"

#include <functional>

namespace {

/// One of the effect's damages at `level`. It grows step by step, so that every machine rounds it alike.
template <class Damage>
float damageAt(const Effect& effect, int level, Damage damageOf) {
    // Here each level has to be listed with its own damage, and a level outside the list throws.
    if (!effect.useMultiplyFactor)
        return std::invoke(damageOf, effect.levels.at(level));
    float damage = std::invoke(damageOf, effect.levels.at(0));
    // With a `powerFactor` of 0.5, a damage of 10 goes 10, 15, 22.5 for levels 0, 1 and 2. Only
    // level 0 is read, so higher levels need no damage of their own.
    for (int step = 0; step < level; ++step)
        damage += effect.powerFactor * damage;
    return damage;
}

/// A snapshot with the timing of `attr` and no strength yet.
EffectSnapshot timedBy(EffectType e, const EffectAttrs& attr) {
    EffectSnapshot snapshot{.e = e,
                            .skillCooldown = attr.skillCooldown,
                            .effectTime = attr.effectTime,
                            .sleepWakeUpChance = attr.sleepWakeUpChance,
                            .sleepMaxHit = attr.sleepMaxHit};
    // None keeps the default turns and cooldown, and no random number is drawn for it.
    if (e != EffectType::None) {
        // The turns are drawn anew for each snapshot, so two snapshots of the same attack may last
        // differently.
        snapshot.turns = stage().random.between(attr.minTurns, attr.maxTurns);
        snapshot.cooldown = attr.cooldown;
    }
    return snapshot;
}

std::string whole(float amount) {
    // Any fraction counts as a full point: 12.1 reads 13.
    return std::to_string(ceilToInt(amount));
}

}  // namespace

const Effect* EffectTypesAttrs::find(EffectType e) const {
    // Searching from the back makes the later of two entries win. The result points into
    // `effects`, so it holds only until that vector is changed.
    const auto match = std::ranges::find(effects.rbegin(), effects.rend(), e, &Effect::effect);
    return match == effects.rend() ? nullptr : &*match;
}

const Effect& EffectTypesAttrs::get(EffectType e) const {
    if (const Effect* effect = find(e))
        return *effect;
    throwUnknownEntry(typeid(Effect), enumName(e));
}

EffectAttrs EffectTypesAttrs::get(EffectType e, int level, float t) const {
    const EffectAttrs from = get(e, level);
    // The next level must exist even when `t` is 0, so the last level throws here.
    const EffectAttrs to = get(e, level + 1);
    const auto between = [share = clamp01(t)](float a, float b) { return blend(a, b, share); };
    return {.power = between(from.power, to.power),
            .accuracy = between(from.accuracy, to.accuracy),
            .minTurns = truncateToInt(between(from.minTurns, to.minTurns)),
            .maxTurns = truncateToInt(between(from.maxTurns, to.maxTurns))};
}

float EffectTypesAttrs::getDamage(EffectType e, int level) const {
    // The type is tested before the level is looked at, so a level that is not listed matters only
    // for a damage type.
    return isDamage(e) ? damageAt(get(e), level, &EffectAttrs::getDamage) : 0;
}

float EffectTypesAttrs::getDayDamage(EffectType e, int level) const {
    return level >= 0 && isDamage(e) ? damageAt(get(e), level, &EffectAttrs::damageDay) : 0;
}

float EffectTypesAttrs::getNightDamage(EffectType e, int level) const {
    return level >= 0 && isDamage(e) ? damageAt(get(e), level, &EffectAttrs::damageNight) : 0;
}

float EffectTypesAttrs::getPoisonDamage(EffectType e, int level) const {
    return isPoisonDamage(e) ? damageAt(get(e), level, &EffectAttrs::poisonDamage) : 0;
}

float EffectTypesAttrs::getGenericDamage(EffectType e, int level) const {
    // The check stands first because neither getter below turns a negative level away.
    if (level < 0)
        return 0;
    return isDamage(e) ? getDamage(e, level) : getPoisonDamage(e, level);
}

float EffectTypesAttrs::getCure(EffectType e, int level) const {
    // A cure is not grown by `powerFactor`: the level must be listed even if the effect's damages
    // are computed from level 0.
    return level >= 0 && isCure(e) ? get(e, level).power : 0;
}

float EffectTypesAttrs::getDefence(EffectType e, int level) const {
    return e == EffectType::Defence ? get(e, level).power : 0;
}

float EffectTypesAttrs::getMagicDefence(EffectType e, int level) const {
    return e == EffectType::MagicDefence ? get(e, level).power : 0;
}

float EffectTypesAttrs::getGenericDefence(EffectType e, int level) const {
    // A type is Defence or MagicDefence but not both, so at most one of the two terms differs from
    // 0.
    return level >= 0 ? getDefence(e, level) + getMagicDefence(e, level) : 0;
}

float EffectTypesAttrs::getAgility(EffectType e, int level) const {
    return level >= 0 && e == EffectType::Agility ? get(e, level).power : 0;
}

EffectSnapshot EffectTypesAttrs::getSnapshot(EffectType e, const EffectAttrs& attr, float power) const {
    EffectSnapshot snapshot = timedBy(e, attr);
    snapshot.damage = attr.getDamage() * power;
    snapshot.poisonDamage = attr.poisonDamage * power;
    // Taken whatever the type is, unlike in the level-based snapshot, which asks the getter for
    // each kind.
    snapshot.power = attr.power * power;
    // A cooldown of 0 or less counts as not given. timedBy has already copied it, so the type's
    // value has to be written over it afterwards.
    if (e != EffectType::None && attr.cooldown <= 0)
        snapshot.cooldown = get(e).cooldown;
    return snapshot;
}

EffectSnapshot EffectTypesAttrs::getSnapshot(EffectType e, int level, float power) const {
    // Leaving early gives a default snapshot without looking up the level, which may then be any
    // number.
    if (e == EffectType::None)
        return {};
    // The cooldown is the level's own here; the type's is not used in its place.
    EffectSnapshot snapshot = timedBy(e, get(e, level));
    snapshot.damage = getDamage(e, level) * power;
    snapshot.poisonDamage = getPoisonDamage(e, level) * power;
    snapshot.power = (getCure(e, level) + getGenericDefence(e, level) + getAgility(e, level)) * power;
    return snapshot;
}

std::string EffectTypesAttrs::powerToString(EffectType e, const EffectAttrs& effect, float power, bool poison) {
    switch (getPowerType(e)) {
    case PowerType::None: return "";
    case PowerType::Damage:
        // The direct damage is rounded up before the poison is added: 10.2 at a power of 2 becomes
        // 21, and 3 of poison makes it 24.
        return formatPlain(std::ceil(effect.getDamage() * power) + (poison ? effect.poisonDamage : 0));
    // Not scaled by `power`, and a half goes to the even neighbour: 2.5 reads 2.
    case PowerType::Block: return std::to_string(roundHalfEven(effect.power));
    case PowerType::Invert: return "0";
    default: return formatPercent(effect.power * power);
    }
}

std::string EffectTypesAttrs::powerToString(EffectType e, int level, int power) const {
    switch (getPowerType(e)) {
    case PowerType::Damage: return whole(getGenericDamage(e, level) * power);
    case PowerType::Defence: return formatPercent(getGenericDefence(e, level) * power);
    case PowerType::Cure: return formatPercent(getCure(e, level) * power);
    case PowerType::Agility: return formatPercent(getAgility(e, level) * power);
    case PowerType::ExtraDamage: return formatPercent(getExtraDamage(e, level) * power);
    default: return "";
    }
}

int EffectTypesAttrs::isPowerGoodOrBad(EffectType e, int level) const {
    if (getPowerType(e) != PowerType::Damage || (getDayDamage(e, level) == 0 && getNightDamage(e, level) == 0))
        return 0;
    const bool isGood = TimeSystem::isNight() ? isNightDamageGood(e, level) : isDayDamageGood(e, level);
    return isGood ? 1 : -1;
}

void EffectTypesAttrs::onRead() {
    for (Effect& effect : effects)
        if (!effect.battleIcon)
            effect.battleIcon = effect.sprite;
}

void EffectTypesAttrs::onCheck(ContentCheck& check) const {
    // This walks the enum itself, None included, so a newly appended type is reported until the
    // catalogue lists it.
    for (const EffectType type : enumValues<EffectType>())
        check.require(find(type), fmt::format("lacks the effect {}", enumName(type)));
    for (const Effect& effect : effects) {
        const auto complaint = [&](const char* what) { return fmt::format("{} {}", enumName(effect.effect), what); };
        // find gives the last entry of a type, so of two twins it is the earlier one that fails
        // this test.
        check.require(find(effect.effect) == &effect, complaint("is listed twice"));
        // Growing damages start from level 0, which throws when the list is empty.
        check.require(!effect.levels.empty(), complaint("has no levels"));
        check.require(static_cast<bool>(effect.sprite), complaint("has no sprite"));
        checkText(check, effect.showName);
    }
}
