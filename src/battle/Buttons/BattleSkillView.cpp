/*
 * Shows what the equipped attack does and enables its button. The caller works out the damage
 * range and passes it to build, while onFrame asks the battle whether an attack is possible now.
 */
#include "battle/Buttons/BattleSkillView.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "core/Possessions/Weapons.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Weapons/WeaponView.h"

#include <fmt/core.h>

void BattleSkillView::build(const Weapon& weapon, const WeaponSkill& skill, int minDmg, int maxDmg) {
    nameText->text = TextLang::get(skill.name);
    // The colour compares only the top of the range with the higher of the day and night maxima.
    // With maxima 12 and 9, a maxDmg of 14 is good, 12 normal and 10 bad.
    const int best = std::max(weapon.dayMax, weapon.nightMax);
    damageText->text = fmt::format("{}-{}", minDmg, maxDmg);
    damageText->color = maxDmg > best ? goodColor : maxDmg < best ? badColor : normalColor;

    // The accuracy is the effect's: the blow itself always lands.
    const bool hasEffect = skill.effect != EffectType::None;
    // Rounded up, so an accuracy of 0.333 reads 34%.
    accuracyText->text =
        fmt::format("{}: {}%", TextLang::get("accuracy_short"), ceilToInt(skill.custom.accuracy * 100));
    accuracyText->setEnabled(hasEffect);
    if (manaText) {
        manaText->text = fmt::format("{}: {}", TextLang::get("mana_short"), skill.mana);
        manaText->setEnabled(hasEffect);
    }
    WeaponView::showEffect(skill, effectImage, effectText);
}

void BattleSkillView::onFrame() {
    node().require<Button>().interactable =
        !MonsterCatchManager::instance->playerHypnotised() && MonsterCatchManager::canUseAttack();
}
