#include "battle/Buttons/BattlePowerups.h"
#include "battle/Gauges/BattleBar.h"
#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/BattleEntity.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Rules/ActionRules.h"
#include "battle/Rules/MeterRules.h"
#include "battle/Views/BattleLabels.h"
#include "core/Effects/EffectTypesAttrs.h"
#include "core/Items/PowerupValues.h"
#include "core/Possessions/Weapons.h"
#include "core/Progress/Player.h"
#include "engine/scene/Stage.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "ui/Localisation/TextLang.h"

namespace {

BarReading readingOf(const BattleBar& bar) {
    return {bar.value, bar.minValue, bar.maxValue};
}

}  // namespace

void MonsterCatchManager::startAttack(bool /*primary*/) {
    if (takesOrders() && !attackUsed && !lockAction && !isAnimating())
        start(attack());
}

void MonsterCatchManager::showActions() {
    if (info.replay)
        return;
    attackButtons->show();
    powerups->node().setActive(!MultiplayerBattleManager::isActive());
}

void MonsterCatchManager::hideActions() {
    if (info.replay)
        return;
    attackButtons->hide();
    powerups->node().hide();
}

Routine MonsterCatchManager::attack() {
    lockAction = attackUsed = true;
    showActions();
    const float cooldown = Weapons::instance->get()->cooldown;
    action(weaponMove());
    player->battleBar->hit();
    monster->battleBar->hit();

    while (isAnimating())
        co_await nextFrame();
    co_await realSeconds(cooldown);
    nextRound();
}

Move MonsterCatchManager::weaponMove() const {
    const Weapon& weapon = *Weapons::instance->get();
    const WeaponSkill& skill = weapon.primary;
    const float lead = (player->battleBar->value - monster->battleBar->value) * getEnemyResistence();
    const bool bringsEffect = lead > 0 && skill.custom.accuracy > stage().random.value();
    return {
        .byPlayer = true,
        .selfName = Player::getName(),
        .strokeAnim = weapon.strokeAnim,
        .effect =
            EffectTypesAttrs::instance->getSnapshot(bringsEffect ? skill.effect : EffectType::None, skill.custom, 1),
        .effectName = skill.name,
        .damage = attackDamage(lead),
        .criticalChance = playerSkillCriticalChance,
        .mana = skill.mana,
    };
}

void MonsterCatchManager::nextRound() {
    const int extra = getEnemyExtraBlock();
    const int low = truncateToInt(std::max(playerInfo.minBlock, monsterInfo.minBlock + extra));
    const int high = truncateToInt(std::min(playerInfo.maxBlock, monsterInfo.maxBlock + extra));
    if (extra != 0)
        updateBars();
    player->nextRound(low, high);
    monster->nextRound(low, high);
    attackUsed = false;
}

void MonsterCatchManager::action(const Move& move) {
    if (EffectKinds::isSleepBreakDamage(move.effect.e))
        wakeSleeper(move.byPlayer ? Side::Monster : Side::Player);
    BattleAction resolved = resolveAction(move, circumstancesOf(move));
    actions.push_back(resolved);
    if (MultiplayerBattleManager::isActive()) {
        resolved.isSelf = !resolved.isSelf;
        MultiplayerBattleManager::instance->sendActionData(resolved);
    }
}

Circumstances MonsterCatchManager::circumstancesOf(const Move& move) const {
    const BattleEntityInfo& actor = move.byPlayer ? playerInfo : monsterInfo;
    const BattleEntity& opponent = move.byPlayer ? *monster : *player;
    const float resistance = opponent.getResistance(move.effect.e);
    const EffectType carried = carriedEffect(move, resistance);
    Circumstances now{
        .dmgFactor = actor.dmgFactor,
        .powerFactor = actor.powerFactor,
        .plainResistance = opponent.getResistance(EffectType::None),
        .effectResistance = resistance,
        .isWeak = opponent.superEffective(carried),
        .resists = opponent.lowEffective(carried),
        .playerBar = readingOf(*player->battleBar),
        .monsterBar = readingOf(*monster->battleBar),
        .criticalMargin = playerMeleeCriticalMargin,
        .criticalFactor = criticalDamageFactor,
        .ignoreBlock = isPowerup(PowerupType::IgnoreBlock) ? getPowerup(PowerupType::IgnoreBlock)->factor : 0,
        .extraAgility = getPlayerExtraAgility(),
        .strength = spellInEnemy(EffectType::Strength) ? effectsList.power(EffectType::Strength) : 0,
        .magicPower = spellInEnemy(EffectType::MagicPower) ? effectsList.power(EffectType::MagicPower) : 0,
        .inverts = effectsList.count(EffectType::Invert, Side::Monster),
        .meter = battleValue->value,
        .monsterHp = monsterInfo.hp,
        .missRoll = stage().random.value(),
        .criticalRoll = stage().random.value(),
    };
    for (const MinMax& window : actor.minMaxSettings) {
        if (barAtkCondition(window.activateDuration, battleValue->getValueNormalized())) {
            now.windowDamage *= window.damageFactor;
            now.windowPower *= window.powerFactor;
        }
    }
    return now;
}

void MonsterCatchManager::wakeSleeper(Side side) {
    for (const auto& each : effectsList)
        if (each->effect == EffectType::Sleep && each->side() == side &&
            stage().random.value() <= each->effectAttrs.sleepWakeUpChance)
            each->effectAttrsFloat = each->effectAttrs.effectTime;
}

void MonsterCatchManager::_doAction(BattleAction action) {
    recordReplay.addAction(action);
    lockAction = false;
    BattleEntity& actor = action.isSelf ? *player : *monster;
    BattleEntity& target = action.isSelf ? *monster : *player;
    const EffectType type = action.effect.e;
    actor.perform(action);

    if (action.hasEffect() && action.type != HitKind::Miss && action.type != HitKind::Immune)
        AddEffect({action.effect, 0, type, action.isSelf, !EffectKinds::isSelfEffect(type)});
    int shown = 0;
    if (action.type != HitKind::Miss)
        shown = land(action, actor, target);
    else if (EffectKinds::isOponentEffect(type))
        target.miss();
    log->show(action.selfName, action.hasEffect() ? TextLang::get(action.effectName) : "", action.type, shown);
}

int MonsterCatchManager::land(BattleAction& action, BattleEntity& actor, BattleEntity& target) {
    const EffectType type = action.effect.e;
    int shown = 0;
    if (EffectKinds::isOponentEffect(type)) {
        shown = target.damage(action.damage, action);
        target.addEffect(action.effect);
    }
    if (type == EffectType::Cure) {
        action.type = HitKind::Normal;
        actor.damage(-static_cast<float>(action.damage), action);
    }
    if (EffectKinds::isSelfEffect(type))
        actor.addEffect(action.effect);
    return shown;
}
