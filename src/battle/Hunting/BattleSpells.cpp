/*
 * Handles the player's spells and powerups during a battle, and the timers that go on between
 * battles. A cast spends a charge, puts the spell on the recharge list and hands a move to
 * action(), while rechargeSpells() advances that list frame by frame and drops spells with nothing
 * left to regain. A powerup takes effect at once and is also stored by type with its time of use,
 * which the duration queries and expirePowerups() read. Both count unscaled time, since game time
 * stands still in a battle.
 */
#include "battle/Gauges/BattleBar.h"
#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/BattleEntity.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Rules/ActionRules.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "core/Effects/EffectTypesAttrs.h"
#include "core/Possessions/Powerups.h"
#include "core/Possessions/Spells.h"
#include "core/Progress/Player.h"
#include "core/Services/Analytics.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Stage.h"
#include "online/Battle/MultiplayerBattleManager.h"

namespace {

constexpr int manaPotionCharges = 100;
constexpr float longExpired = 99999;
constexpr const char* powerupNames[] = {"Boost",       "IgnoreBlock", "Immunity",    "Life Potion",
                                        "Mana Potion", "Clean",       "Break Resist"};

/// Runs the spell's two timers for a frame, and tells whether both have nothing left to do.
bool advanceTimers(Spell& spell) {
    // An unlearned spell counts as finished, so it leaves the recharge list. onStart() lists every
    // spell, learned or not, and relies on this.
    if (!spell.isLearned()) {
        spell.currentChargeTime = spell.currentCooldownTime = 0;
        return true;
    }
    const float seconds = stage().time.unscaledDelta;
    const EffectAttrs level = spell.attrs();
    // The timer moves only while a charge is missing. With maxCharges 3, timeToCharge 10 and 1
    // charge left, the second charge comes just after 10 seconds, the timer restarts from 0, and
    // the third follows after another 10. At most one charge is gained per frame.
    if (spell.charges < level.maxCharges && (spell.currentChargeTime += seconds) > level.timeToCharge) {
        spell.currentChargeTime = 0;
        ++spell.charges;
    }
    if (spell.isUsed && (spell.currentCooldownTime += seconds) > level.skillCooldown) {
        spell.currentCooldownTime = 0;
        spell.isUsed = false;
    }
    // Both conditions matter: a spell with full charges stays listed until its cooldown has
    // cleared isUsed.
    return !spell.isUsed && spell.charges >= level.maxCharges;
}

}  // namespace

void MonsterCatchManager::useSpell(std::string_view name) {
    MonsterCatchManager& battle = *instance;
    const EffectTypesAttrs& effects = *EffectTypesAttrs::instance;
    Spell& spell = Spells::instance->get(name);
    if (!battle.takesOrders() || !spell.isLearned() || !battle.player->canUseEffect(spell.effect) ||
        battle.lockAction || spell.charges <= 0)
        return;
    // An effect that cannot accumulate is refused while the player's earlier cast of it is still
    // in force. This comes before any state changes, so a refusal costs no charge.
    if (!effects.get(spell.effect, spell.level).canAccumulate && battle.spellInUseByPlayer(spell.effect))
        return;

    // Taken before the move is handed over, so a second cast is turned away until the lock is
    // released.
    battle.lockAction = true;
    TutorialManager::setMsg("SkillUsed");
    battle.spellUsed.emplace(name);
    battle.recharge(spell);
    --spell.charges;
    battle.action({
        .byPlayer = true,
        .selfName = Player::getName(),
        .effect = effects.getSnapshot(spell.effect, spell.getLevel()->effectLevel, 1),
        .effectName = effects.get(spell.effect).showName,
        .accuracy = spell.getAccuracy(),
        .criticalChance = battle.playerSkillCriticalChance,
        .mana = spell.getMana(),
    });
    spell.isUsed = true;
}

bool MonsterCatchManager::canUseSpell(std::string_view name) {
    return instance->player->canUseEffect(Spells::instance->get(name).effect) && !instance->spellUsed.contains(name);
}

void MonsterCatchManager::recharge(Spell& spell) {
    // Compares addresses, not names, so a spell is listed once however often it is cast. A
    // duplicate entry would run its timers twice a frame.
    if (std::ranges::find(spellsInCooldown, &spell, &Ref<Spell>::get) == spellsInCooldown.end())
        spellsInCooldown.emplace_back(&spell);
}

void MonsterCatchManager::rechargeLearnedSpells() {
    forEachEntry(Spells::instance->spells, [&](Spell& spell, int) {
        if (spell.isLearned())
            recharge(spell);
    });
}

void MonsterCatchManager::rechargeSpells() {
    for (auto spell = spellsInCooldown.begin(); spell != spellsInCooldown.end(); ++spell) {
        if (advanceTimers(**spell)) {
            // Erasing invalidates the loop's iterator, so the pass has to stop here. At most one
            // spell leaves the list per frame.
            spellsInCooldown.erase(spell);
            return;
        }
    }
}

bool MonsterCatchManager::canUsePowerup(std::string_view name) {
    const PowerupValues* values = Powerups::instance->get(name);
    if (!values)
        return false;
    const PowerupType type{values->type};
    // The life potion is offered only while the meter is below zero: at -0.3 it is, at 0 or 0.3 it
    // is not.
    if (type == PowerupType::LifePotion)
        return instance->battleValue->value < 0;
    // Relies on the order of PowerupType: Boost (0) to Clean (5) pass, BreakResist (6) does not.
    return type >= PowerupType::Boost && type <= PowerupType::Clean;
}

bool MonsterCatchManager::usePowerup(std::string_view name) {
    PowerupValues* values = Powerups::instance->get(name);
    if (!values || !instance->takesOrders() || MultiplayerBattleManager::isActive())
        return false;
    // The verdict comes a frame after the meter locks at an end. A potion in between would leave it locked for good.
    if (instance->battleValue->isAtEnd())
        return false;
    // Using the same type again replaces the entry, so its duration starts over instead of adding
    // up.
    instance->powerup[PowerupType{values->type}] = {values, stage().time.unscaledNow};
    instance->applyPowerup(*values);
    // The type is a plain number from the data, so it is checked before it indexes the seven
    // names.
    if (values->type >= 0 && values->type < std::ssize(powerupNames))
        Analytics::LogEvent("Use_Powerup", powerupNames[values->type], 1);
    instance->potionSound->play();
    instance->player->cheer();
    return true;
}

void MonsterCatchManager::applyPowerup(const PowerupValues& values) {
    switch (PowerupType{values.type}) {
    case PowerupType::Boost: return setBoost(values.factor);
    case PowerupType::LifePotion: return player->centralizeBattleBar();
    case PowerupType::ManaPotion: return player->chargeSkills(manaPotionCharges);
    case PowerupType::Clean:
        // Effects are marked through their own time value and stay in the list, so the loop never
        // changes the container it walks.
        for (const auto& each : effectsList)
            if (!each->isPlayer && (EffectKinds::isBuff(each->effect) || EffectKinds::isDebuff(each->effect)))
                each->effectAttrsFloat = longExpired;
        return;
    default: return;
    }
}

bool MonsterCatchManager::isPowerup(PowerupType type) {
    const PowerupValues* values = getPowerup(type);
    return values && getPowerupTime(type) < values->duration;
}

const PowerupValues* MonsterCatchManager::getPowerup(PowerupType type) {
    const auto used = instance->powerup.find(type);
    return used == instance->powerup.end() ? nullptr : used->second.values.get();
}

float MonsterCatchManager::getPowerupTime(PowerupType type) {
    const auto used = instance->powerup.find(type);
    return used == instance->powerup.end() ? 0 : static_cast<float>(stage().time.unscaledNow - used->second.time);
}

void MonsterCatchManager::expirePowerups() {
    // Looks the time up by key, which works inside erase_if because an entry is still in the map
    // when it is tested.
    const auto hasExpired = [](const auto& used) { return getPowerupTime(used.first) > used.second.values->duration; };
    // The boost must be undone before the erase below, since afterwards nothing would show that
    // one had run out.
    if (const auto boost = powerup.find(PowerupType::Boost); boost != powerup.end() && hasExpired(*boost))
        setBoost(1);
    std::erase_if(powerup, hasExpired);
}

void MonsterCatchManager::setBoost(float f) {
    // Scales the ranges saved at the set-up, not the current ones, so boosts never compound and a
    // factor of 1 restores the start. From 0.2, a factor of 1.5 gives 0.3 however often it is
    // applied.
    playerInfo.minBlock = startMinBlock * f;
    playerInfo.maxBlock = startMaxBlock * f;
    player->battleBar->showBoost(f != 1);
    player->updateBar();
    monster->updateBar();
    showWeaponRange();
}
