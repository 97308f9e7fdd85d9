/*
 * Fills the details panel of the selected spell. build sets the row and forces a redraw; from then
 * on UpdatePanel runs each frame but rewrites the panel only when needsRedraw reports a change.
 * Each figure goes through a Line, which pairs this level's value with the next one's. upgrade
 * changes the spell itself, recharges it and redraws the panel.
 */
#include "ui/Spells/SpellInfoView.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "core/Effects/EffectTypesAttrs.h"
#include "core/Possessions/Spell.h"
#include "core/Progress/Player.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/NumberText.h"
#include "ui/Spells/SpellItem.h"

namespace {

constexpr Color goodHourColor{0, 1, 0}, badHourColor{1, 0, 0};

/// One value of a spell, and what the next level makes of it.
struct Line {
    Text& current;
    Text& next;

    // Hides the parent of both texts when the value does not apply, and then leaves the texts as
    // they were. The values are compared as printed, so a cooldown that goes from 1.52 to 1.54
    // reads "1.5s" both times and shows no next value.
    void draw(bool applies, std::string_view labelKey, const std::string& value, const std::string& nextValue) const {
        current.node().parent()->setActive(applies);
        if (!applies)
            return;
        current.text = TextLang::get(labelKey) + ": " + value;
        next.text = "> " + nextValue;
        next.node().setActive(nextValue != value);
    }
};

std::string seconds(float time) {
    return formatFixed(time, 1) + "s";
}

std::string range(int from, int to) {
    return std::to_string(from) + "-" + std::to_string(to);
}

/// A new level comes fully charged.
void recharge(Spell& spell) {
    spell.currentCooldownTime = spell.currentChargeTime = 0;
    // Read after the upgrade, so this is the new level's count.
    spell.charges = spell.getCharges();
    MonsterCatchManager::instance->recharge(spell);
}

}  // namespace

void SpellInfoView::build(SpellItem* row) {
    spell = row;
    view->setActive(row != nullptr);
    // needsRedraw compares figures and not which spell they belong to. Without this, picking
    // another spell with the same level and equipped state would leave the old one on the panel.
    forceUpdate = true;
    UpdatePanel();
}

void SpellInfoView::UpdatePanel() {
    // With no row the test stops before needsRedraw, so a forced update stays pending until a row
    // is set.
    if (!spell || !needsRedraw(*spell->spell))
        return;
    const Spell& shown = *spell->spell;
    picture->sprite = shown.sprite;
    nameText->text = TextLang::get(EffectTypesAttrs::instance->get(shown.effect).showName);
    effectText->text = TextLang::get(shown.desc);
    totalPointsText->text = std::to_string(Player::instance->spellPoints);
    drawPower(shown);
    drawTiming(shown);
    drawRequirements(shown);
    drawButtons(shown);
}

void SpellInfoView::upgrade() {
    // A row must be selected by now, as this does not test for one.
    Spell& shown = *spell->spell;
    // The tutorial has the player learn a spell, and nothing more.
    const bool isHeldBack = shown.level == 0 && !TutorialManager::isFinish();
    // The hold is tested first because upgrade changes the spell. The sound, the animation and the
    // recharge follow only when it reports success.
    if (!isHeldBack && shown.upgrade()) {
        upgradeSound->play();
        anim->restart("Upgrade");
        recharge(shown);
    }
    UpdatePanel();
}

void SpellInfoView::drawPower(const Spell& shown) const {
    using std::to_string;
    const bool byHour = shown.isDayNight();
    const std::string power = shown.getPowerString(), nextPower = shown.getNextPowerString();
    // A spell that depends on the hour shows a day and a night line in place of this one. This
    // line is also hidden when neither level has a power to print; if just one of them has, it
    // stays.
    Line{*damageText, *nextDamageText}.draw(!byHour && !(power.empty() && nextPower.empty()), shown.getPowerName(),
                                            power, nextPower);
    Line{*damageDayText, *nextDamageDayText}.draw(byHour, "damage", to_string(shown.getDayDamage()),
                                                  to_string(shown.getNextDaydamage()));
    Line{*damageNightText, *nextDamageNightText}.draw(byHour, "damage", to_string(shown.getNightDamage()),
                                                      to_string(shown.getNextNightdamage()));
    // Green marks the hour that suits the spell and red the one that does not. The colours are set
    // even while the two lines are hidden.
    damageDayText->color = shown.isDayGood() ? goodHourColor : badHourColor;
    damageNightText->color = shown.isNightGood() ? goodHourColor : badHourColor;
}

void SpellInfoView::drawTiming(const Spell& shown) const {
    const EffectType effect = shown.effect;
    Line{*manaText, *nextManaText}.draw(true, "charges", std::to_string(shown.getCharges()),
                                        std::to_string(shown.getNextCharges()));
    Line{*accText, *nextAccText}.draw(true, "cooldown", seconds(shown.getCooldown()), seconds(shown.getNextCooldown()));
    // Effects that last for turns and those that repeat share this line, under the label that
    // turnsName picks. A range of 2 to 4 prints as "2-4", so a change at either end brings up the
    // next value.
    Line{*turnsText, *nextTurnsText}.draw(
        EffectKinds::isTurns(effect) || EffectKinds::isRepeat(effect), EffectKinds::turnsName(effect),
        range(shown.getMinTurns(), shown.getMaxTurns()), range(shown.getNextMinTurns(), shown.getNextMaxTurns()));
    Line{*durationText, *nextDurationText}.draw(EffectKinds::isDuration(effect), "duration",
                                                seconds(shown.getDuration()), seconds(shown.getNextDuration()));
}

void SpellInfoView::drawButtons(const Spell& shown) const {
    const bool isLearned = shown.isLearned();
    // A spell not yet learned shows only the learn button. A learned one shows either equip or
    // unequip, where the layout has them, and upgrade until the top level.
    setActiveIfSet(equipButton, isLearned && !shown.equiped);
    setActiveIfSet(unequipButton, isLearned && shown.equiped);
    upgradeButton->setActive(isLearned && !shown.isMaxLevel());
    learnButton->setActive(!isLearned);
}
