/*
 * Turns a spell's learned level into numbers from the effect catalogue, and handles buying,
 * refunding and equipping it. A spell level holds only an index into its effect's levels, so the
 * getters go from level to effectLevel to the effect's record. Upgrading spends the player's
 * shared spell points and may go on to equip the spell through the slots that Spells manages.
 */
#include "core/Possessions/Spell.h"

#include "core/Effects/EffectTypesAttrs.h"
#include "core/Possessions/Spells.h"
#include "core/Progress/Player.h"
#include "core/Progress/Stars.h"
#include "core/Services/Analytics.h"
#include "core/Values/CatalogueChecks.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgManager.h"

namespace {

const EffectTypesAttrs& effects() {
    return *EffectTypesAttrs::instance;
}

}  // namespace

bool Spell::isDayNight() const {
    return EffectKinds::isDayNight(effect);
}

std::string Spell::getPowerName() const {
    return EffectKinds::powerName(effect);
}

std::string Spell::getPowerString() const {
    return isLearned() ? effects().powerToString(effect, effectLevel(), 1) : "";
}

std::string Spell::getNextPowerString() const {
    return effects().powerToString(effect, next().effectLevel, 1);
}

int Spell::isPowerGoodOrBad() const {
    return effects().isPowerGoodOrBad(effect, effectLevel());
}

bool Spell::isDayGood() const {
    return effects().isDayDamageGood(effect, effectLevel());
}

bool Spell::isNightGood() const {
    return effects().isNightDamageGood(effect, effectLevel());
}

EffectAttrs Spell::attrs() const {
    return isLearned() ? effects().get(effect, effectLevel()) : EffectAttrs();
}

EffectAttrs Spell::nextAttrs() const {
    return effects().get(effect, next().effectLevel);
}

int Spell::dayDamage(int atEffectLevel) const {
    // The level is an index into the effect's levels, or notLearned (-1) when the current damage
    // of an unlearned spell is asked for.
    return roundHalfEven(effects().getDayDamage(effect, atEffectLevel));
}

int Spell::nightDamage(int atEffectLevel) const {
    return roundHalfEven(effects().getNightDamage(effect, atEffectLevel));
}

bool Spell::canUpgrade() const {
    return !isMaxLevel() && Player::instance->spellPoints >= getNextPoints() &&
           Stars::instance->rank >= getNextMinRank();
}

bool Spell::upgrade() {
    int& points = Player::instance->spellPoints;
    // At the last level the refusal is silent. If both points and rank fall short, the message
    // names the points.
    if (!canUpgrade()) {
        if (!isMaxLevel())
            MsgManager::show(TextLang::get(points < getNextPoints() ? "need_skill_points" : "need_rank"));
        return false;
    }
    // The price must be taken before the level rises, because getNextPoints reads the entry after
    // the current level.
    points -= getNextPoints();
    ++level;
    // The level is already raised here, as canEquip refuses an unlearned spell. One that is
    // equipped keeps its slot, and with no free slot the upgrade still succeeds.
    if (const int free = Spells::instance->getFreeSlot(); free >= 0 && !equiped)
        equip(free);
    Analytics::LogEvent("Upgrade_Skill", priceKey(), 1);
    return true;
}

int Spell::refund() const {
    int points = 0;
    // The base spell's first level was never paid for, so it is left out. With costs 1, 2, 3 and
    // level 1, the base spell gives back 2 and another spell 3. An unlearned spell has level -1,
    // so the loop does not run.
    for (int paid = isBase() ? 1 : 0; paid <= level; ++paid)
        points += levels[paid].points;
    return points;
}

bool Spell::canEquip(int into) const {
    return isLearned() && !Spells::instance->getSpellInSlot(into) && into < Spells::instance->getSlots();
}

bool Spell::equip(int into) {
    if (!canEquip(into)) {
        MsgManager::show(TextLang::get("cannot_equip"));
        return false;
    }
    slot = into;
    equiped = true;
    return true;
}

void Spell::onCheck(ContentCheck& check) const {
    CatalogueEntry::onCheck(check);
    checkText(check, desc);
    check.require(!levels.empty(), "has no levels");
    check.require(EffectKinds::suitsSpell(effect), "its effect does nothing when the player casts it");
    // The effect is looked up from this node rather than through the global instance. Without a
    // record there is nothing to compare the levels with, and the remaining checks are skipped.
    const auto* catalogue = catalogueNear<EffectTypesAttrs>(node());
    const Effect* record = catalogue ? catalogue->find(effect) : nullptr;
    if (!record)
        return;
    check.require(record->levels.size() >= levels.size(), "has more levels than its effect");
    for (const SpellLevel& each : levels)
        check.require(each.effectLevel >= 0 && each.effectLevel < std::ssize(record->levels),
                      fmt::format("its effect has no level {}", each.effectLevel));
}
