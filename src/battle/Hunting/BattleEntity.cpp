/*
 * Runs one side of a battle: its bar, its figure, the display of hits and the effects that sit on
 * it. build has to come first, because it sets the records and the opponent that the other methods
 * read. damage weighs a hit, moves the controller's meter and then shows the blow. Added effects
 * go through their phases in onFrame, while the getters total them for whoever works out damage.
 * The meter and the cooldown list belong to the controller and are reached through battle().
 */
#include "battle/Hunting/BattleEntity.h"

#include "battle/Gauges/BattleBar.h"
#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Rules/MeterRules.h"
#include "battle/Views/BattleLabels.h"
#include "battle/Views/HitViews.h"
#include "core/Effects/EffectKinds.h"
#include "core/Monsters/MonsterValues.h"
#include "core/Possessions/Spell.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Text.h"
#include "support/Enums.h"
#include "ui/Animations/Motions.h"
#include "ui/Animations/ValueChangeAnim.h"
#include "ui/Monsters/MonsterView.h"
#include "ui/Players/PlayerView.h"

namespace {

constexpr float shakeFrequency = 20;
constexpr float shakeSeconds = 1;
constexpr float leastShake = 0.2f;
constexpr float greatestGuard = 0.75f;  ///< Of defence, and of agility.

MonsterCatchManager& battle() {
    return *MonsterCatchManager::instance;
}

float randomSign() {
    return stage().random.below(2) == 0 ? -1 : 1;
}

}  // namespace

void BattleEntity::build(const BattleEntityInfo& own, const BattleEntityInfo& opposing, BattleEntity& other,
                         float speedFactor) {
    // Kept as pointers into the controller's records, so a range changed there, as updateBars()
    // does, is picked up by the next updateBar(). The records have to outlive their use here.
    info = &own;
    opponenInfo = &opposing;
    opponent = &other;
    barSpeedFactor = speedFactor;
    // begin() can replace a battle without calling end(), so effects of the last one may still be
    // here.
    effects.clear();

    figure().set("Won", false);
    showBars(true);
    battleBar->start(own.minBlock, own.maxBlock, opposing.maxBlock, speedFactor);
    slashAnim->start();
    effectAnim->start();
    battleDamage->start();
    showPortrait();
}

void BattleEntity::showPortrait() {
    levelTxt->text = std::to_string(info->level);
    levelTxt->node().parent()->setActive(isPlayer || info->specialName == "");

    const MonsterValues* entry = info->entry();
    if (battleMonsterSize) {
        battleMonsterSize->node().setActive(entry);
        if (entry)
            battleMonsterSize->start(info->isSpecial() || entry->boss, entry->minSize, entry->maxSize,
                                     entry->sizeRecord, *info);
    }
    // One portrait shows at a time. The choice goes by the record's monster entry and not by the
    // side, so an opponent without one appears as a player.
    monsterView->node().setActive(entry);
    playerView->node().setActive(!entry);
    if (entry)
        monsterView->BuildBattle(entry->name, info->specialName.value_or(""), battle().currentEnemySize);
    else
        playerView->build(info->playerName, info->playerSkin, info->level, info->points, info->e);
}

void BattleEntity::play() {
    resume(battleBar->value);
}

// Bars at 20 and 60 both start again from 40, each with its own random sign.
void BattleEntity::nextRound(float a, float b) {
    resume((a + b) / 2);
}

void BattleEntity::resume(float from) {
    battleBar->play(from, randomSign());
}

void BattleEntity::updateBar() {
    battleBar->update(info->minBlock, info->maxBlock, barSpeedFactor);
}

void BattleEntity::showBars(bool show) {
    barsView->setActive(show);
    battleBar->node().setActive(show);
}

void BattleEntity::end(bool won) {
    battleBar->node().hide();
    // Goes through erase() rather than clear(), because that also ends the animation of each type
    // when its last effect goes.
    while (!effects.empty())
        erase(0);
    // The winner finishes the last blow before it celebrates.
    figure().set("Won", won);
    if (!won)
        figure().restart("Lose");
}

Animator& BattleEntity::figure() const {
    return isPlayer ? *battle().playerAnimator : *battle().enemyAnimator;
}

void BattleEntity::windUp() {
    // Only from rest, so that a stroke or a hit still playing isn't cut short.
    if (figure().isIn("Idle"))
        figure().play("WindUp");
}

void BattleEntity::perform(const BattleAction& action) {
    if (EffectKinds::isOponentEffect(action.effect.e))
        figure().restart(action.strokeAnim == StrokeAnimType::None ? "Cast" : "Atk");
    else
        cheer();
}

void BattleEntity::cheer() {
    figure().restart("Cheer");
}

void BattleEntity::miss() {
    hitAnim->restart("Dodge");
    battleDamage->show(HitKind::Miss);
}

void BattleEntity::fatal() {
    shake->shake(randomSign(), shakeFrequency, shakeSeconds);
    hitAnim->restart("Hit");
    battleBar->value = 0;
}

int BattleEntity::damage(float d, const BattleAction& action) {
    const float weighted = (opponent->getWeakness() + 1) * d;
    // The sign gives the direction of the meter. A weighted hit of 10 at a resistance of 0.8 is -8
    // on the player and +8 on the monster.
    const float change =
        isPlayer ? battle().getPlayerResistence() * -weighted : weighted * battle().getEnemyResistence();
    // Nothing moves and no hit plays; only immunity is worth a label, since the player would
    // otherwise see no answer to the blow.
    if (change == 0) {
        if (action.type == HitKind::Immune)
            battleDamage->show(action.type);
        return 0;
    }
    battle().updateValue(change, true);
    showHit(change, action);

    // A weapon's effect splits the number in two. On the monster, a change of 30 with 12 from the
    // effect floats 18 here and shows 12 on the damage label below, while the log gets the full
    // 30.
    if (action.isEffectFromWeapon || (!action.hasEffect() && !isPlayer))
        battle().valueChangeAnim->Animate(change - action.processedEffectDamage, battle().addPos);
    // The floating number above has already shown a plain hit on the monster, so the label is left
    // out.
    if (!action.hasEffect() && !isPlayer)
        return truncateToInt(change);
    const int size = truncateToInt(std::abs(change));
    battleDamage->damage(action.isEffectFromWeapon ? truncateToInt(action.processedEffectDamage) : size, action.type);
    return size;
}

void BattleEntity::showHit(float change, const BattleAction& action) {
    if (action.effect.e != EffectType::Cure) {
        const float strength = std::clamp(2 * change / info->maxHP, leastShake, 1.f);
        shake->shake(strength * randomSign(), shakeFrequency, shakeSeconds);
    }
    // True when the change goes against this side: below 0 for the player, above 0 for the
    // monster. A monster whose change is -8 has gained, so it shrugs.
    const bool hurts = isPlayer == (change < 0);
    hitAnim->restart(hurts ? "Hit" : "Shrug");
    battleDamage->show(action.type);
    if (action.strokeAnim != StrokeAnimType::None)
        slashAnim->Play(enumName(action.strokeAnim));
}

void BattleEntity::centralizeBattleBar() {
    battle().updateValue(0, false, true);
}

void BattleEntity::chargeSkills(int quantity) {
    for (Spell* spell : battle().spellsInCooldown) {
        spell->charges += quantity;
        // Capped at the full number: 2 of 3 charges plus 2 gives 3. A full spell also loses its
        // part-way recharge time, so its next recharge starts from nothing.
        if (spell->charges >= spell->getCharges()) {
            spell->charges = spell->getCharges();
            spell->currentChargeTime = 0;
        }
    }
}

// None is kept out, so an entry always has a real type to animate. The new entry starts in Waiting
// and plays from the next frame that adds time.
void BattleEntity::addEffect(const EffectSnapshot& snapshot) {
    if (snapshot.e != EffectType::None)
        effects.push_back({snapshot});
}

void BattleEntity::removeEffect(EffectType type) {
    // New effects go to the back, so the first match is the oldest. Finding none is fine.
    const auto first = std::ranges::find(effects, type, [](const EntityEffect& each) { return each.snapshot.e; });
    if (first != effects.end())
        erase(first - effects.begin());
}

void BattleEntity::erase(std::size_t index) {
    // Read before the erase, which invalidates the entry. With two effects of one type the
    // animation runs on until the second has gone too.
    const EffectType type = effects[index].snapshot.e;
    effects.erase(effects.begin() + index);
    if (!has(type))
        effectAnim->end(enumName(type));
}

void BattleEntity::onFrame() {
    using enum EntityEffect::Phase;
    const float turnSeconds = battle().turnCountTime;
    for (std::size_t index = 0; index < effects.size();) {
        EntityEffect& effect = effects[index];
        effect.t += stage().time.unscaledDelta;
        if (effect.animating == Waiting && effect.t > 0) {
            effectAnim->Play(enumName(effect.snapshot.e));
            effect.animating = Playing;
        }
        // `t` is not reset when Playing begins, so the turn's length includes the wait. Reaching
        // Done is what lets isAnim() turn false.
        if (effect.animating == Playing && effect.t > turnSeconds) {
            effect.animating = Done;
            effect.t = 0;
        }
        // A thunderclap holds the battle up although it has no duration.
        const bool stays = effect.snapshot.e == EffectType::Thunder && turnSeconds != 0;
        // An effect without a duration goes in the frame it is handled, except Thunder, which
        // stays while turnCountTime isn't 0. Timed effects stay until the controller calls
        // removeEffect(). After an erase the next effect sits at this index, so only the other
        // branch steps on.
        if (effect.snapshot.effectTime == 0 && !stays)
            erase(index);
        else
            ++index;
    }
}

bool BattleEntity::has(EffectType type) const {
    return std::ranges::any_of(effects, [&](const EntityEffect& each) { return each.snapshot.e == type; });
}

bool BattleEntity::isAnim() const {
    return std::ranges::any_of(effects, [](const auto& each) { return each.animating != EntityEffect::Phase::Done; });
}

bool BattleEntity::canUseEffect(EffectType e) const {
    // Silence blocks every type. A cure also needs a bar above 0, where fatal() puts it.
    return !isSilence() && (e != EffectType::Cure || battleBar->value > 0);
}

float BattleEntity::total(float (*measure)(const EffectSnapshot&)) const {
    float sum = 0;
    for (const EntityEffect& each : effects)
        sum += measure(each.snapshot);
    return sum;
}

float BattleEntity::getWeakness() const {
    return total(EffectKinds::getWeakness);
}

float BattleEntity::getDefence() const {
    // Effects of 0.5 and 0.4 add up to 0.9 but give 0.75. Weakness has no such limit.
    return std::min(total(EffectKinds::getDefence), greatestGuard);
}

float BattleEntity::getAgility() const {
    return std::min(total(EffectKinds::getAgility), greatestGuard);
}

// For damage, the player's own resistances play no part: the factor is 0 with Immunity and 1
// without. BreakResist therefore only matters for the monster, whose resistances it sets aside.
// Everything else depends on the skill resistances and on where the meter stands.
float BattleEntity::getResistance(EffectType effect) const {
    if (effect == EffectType::None || EffectKinds::isDamage(effect) || EffectKinds::isPoisonDamage(effect)) {
        if (isPlayer)
            return MonsterCatchManager::isPowerup(PowerupType::Immunity) ? 0 : 1;
        if (MonsterCatchManager::isPowerup(PowerupType::BreakResist))
            return 1;
    }
    return resistanceTo(effect, info->skillResistance, battle().battleValue->getValueNormalized());
}

bool BattleEntity::superEffective(EffectType e) const {
    return isWeakTo(e, info->skillResistance);
}

bool BattleEntity::lowEffective(EffectType e) const {
    return partlyResists(e, info->skillResistance);
}
