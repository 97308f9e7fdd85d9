/*
 * WeaponInfoScreen passes the weapon to its view and the primary skill to WeaponSkillView, which
 * prints the figures as labelled lines. Both work only when called, so what they show does not
 * follow later changes to the weapon or the hour.
 */
#include "ui/Weapons/WeaponInfoScreen.h"

#include "core/Possessions/Weapons.h"
#include "core/Progress/TimeSystem.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/NumberText.h"
#include "ui/Weapons/WeaponView.h"

#include <fmt/format.h>

namespace {

// A part that is not set is skipped. A line that does not apply still gets its text but is hidden,
// and the next build for which it applies shows it again.
void drawLine(Text* line, std::string_view labelKey, const std::string& value, bool applies = true) {
    if (!line)
        return;
    line->text = TextLang::get(labelKey) + ": " + value;
    line->node().setActive(applies);
}

}  // namespace

void WeaponSkillView::build(const Weapon& weapon, const WeaponSkill& skill) {
    if (nameText)
        nameText->text = TextLang::get(skill.name);

    const Weapon::Damage damage = weapon.getDamage();
    const std::string byDay = fmt::format("{}-{}", damage.dayMin, damage.dayMax);
    const std::string byNight = fmt::format("{}-{}", damage.nightMin, damage.nightMax);
    drawLine(damageDayText, "damage_day", byDay);
    drawLine(damageNightText, "damage_night", byNight);
    // The hour is read once, here: a panel built by day keeps the day's range after nightfall
    // until it is built again.
    drawLine(damageText, "damage", TimeSystem::isNight() ? byNight : byDay);

    const bool hasEffect = skill.effect != EffectType::None;
    const std::string accuracy = formatPercent(skill.custom.accuracy);
    drawLine(accuracyText, "accuracy", accuracy);
    // The skill's one accuracy figure serves as both the chance to hit and the chance of the
    // effect.
    drawLine(effectText, "effect_chance", accuracy, hasEffect);
    drawLine(manaText, "mana", std::to_string(skill.mana), hasEffect);
    // Turns are shown only for an effect other than Thunder with a count above 0, so a Thunder
    // skill with 3 turns has no such line.
    drawLine(turnsText, "effect_turns", std::to_string(skill.custom.maxTurns),
             hasEffect && skill.effect != EffectType::Thunder && skill.custom.maxTurns > 0);
    WeaponView::showEffect(skill, effectImage, nullptr);
    // Set after showEffect, so that hasEffect has the last word on whether the picture shows.
    if (effectImage)
        effectImage->node().setActive(hasEffect);
}

void WeaponInfoScreen::show(Weapon& weapon) {
    screen->show();
    weaponView->Build(weapon);
    descriptionText->text = TextLang::get(weapon.desc);
    primary->build(weapon, weapon.primary);
}

void WeaponInfoScreen::hide() {
    screen->hide();
}
