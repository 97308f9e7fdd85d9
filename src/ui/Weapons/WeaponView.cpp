/*
 * Fills a weapon's card from its data. Build sets the picture, name, ranges and effect and
 * remembers the weapon; a later enabling refreshes only the effect and its power, since the ranges
 * do not change with the hour.
 */
#include "ui/Weapons/WeaponView.h"

#include "core/Effects/EffectTypesAttrs.h"
#include "core/Possessions/Weapons.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

#include <fmt/core.h>

void WeaponView::Build(const Weapon& weapon) {
    reference = &weapon;
    image->sprite = weapon.sprite;
    if (nameText)
        nameText->text = weapon.displayName();
    showRange(dayText, weapon.dayMin, weapon.dayMax, weapon.nightMin, weapon.nightMax);
    showRange(nightText, weapon.nightMin, weapon.nightMax, weapon.dayMin, weapon.dayMax);
    showEffect(weapon.primary, effect, effectText);
}

void WeaponView::onEnable() {
    if (reference)
        showEffect(reference->primary, effect, effectText);
}

// Colours a range only when both ends agree: 5-9 against 3-7 is good, against 6-10 bad, and
// against 4-10 normal, because one end is better and the other worse.
void WeaponView::showRange(Text* label, int min, int max, int otherMin, int otherMax) const {
    if (!label)
        return;
    label->text = fmt::format("{}-{}", min, max);
    label->color = min > otherMin && max > otherMax   ? goodColor
                   : min < otherMin && max < otherMax ? badColor
                                                      : normalColor;
}

void WeaponView::showEffect(const WeaponSkill& skill, Image* icon, Text* power) {
    if (icon) {
        icon->sprite =
            skill.effect == EffectType::None ? nullptr : EffectTypesAttrs::instance->get(skill.effect).sprite;
        icon->setEnabled(bool(icon->sprite));
    }
    if (power) {
        const EffectAttrs& attrs = skill.custom;
        power->setEnabled(EffectKinds::isDamage(skill.effect) || EffectKinds::isPoisonDamage(skill.effect));
        // The largest of the three powers is shown, rounded up, so 2.1 reads as 3.
        power->text = std::to_string(ceilToInt(std::max({attrs.power, attrs.getDamage(), attrs.poisonDamage})));
    }
}
