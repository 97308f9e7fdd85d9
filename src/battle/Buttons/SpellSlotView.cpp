/*
 * Draws one spell slot and lets the player cast from it in battle. SpellBattleItem::SetupWidget
 * binds the slot's spell, then draws the lock and the summary, and onFrame refreshes the button,
 * charges and recharge bar while a spell is bound. The base class takes the spell from
 * m_referenceSpell, so that must be set before anything is drawn.
 */
#include "battle/Buttons/SpellSlotView.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "core/Effects/EffectTypesAttrs.h"
#include "core/Possessions/Spells.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/NumberText.h"
#include "support/Strings.h"
#include "ui/Animations/Motions.h"
#include "ui/Localisation/TextLang.h"

#include <fmt/core.h>

namespace {

constexpr float fullBarWidth = 180;

// A hidden line keeps its old text, which is harmless to the display because its node is inactive.
void showLine(Text* line, bool shown, const std::string& label, const std::string& value) {
    if (!line)
        return;
    line->node().setActive(shown);
    if (shown)
        line->text = TextLang::get(label + "_short") + ": " + value;
}

// The Animator sits on the badge and the ButtonAnim on the badge's parent. Either may be absent,
// but the parent itself must exist.
void celebrateCharge(Node& badge) {
    if (auto* animator = badge.get<Animator>())
        animator->restart("play");
    if (auto* pulse = badge.parent()->get<ButtonAnim>())
        pulse->Play();
}

}  // namespace

void SpellSlotView::showLock() {
    // The slot counts from 0 and getSlots is a count: with 2 slots, i = 1 gives 2 < 2 and is open,
    // while i = 2 gives 2 < 3 and is locked.
    setActiveIfSet(lockedView, Spells::instance->getSlots() < i + 1);
    // The first slot has no entry in slotLevels, so slot 1 reads entry 0. A list too short for the
    // slot makes at() throw.
    if (lockedText && i > 0)
        lockedText->text = TextLang::get("rank_short") + " " + std::to_string(Spells::instance->slotLevels.at(i - 1));
}

void SpellSlotView::showSummary() {
    if (!m_referenceSpell)
        return;
    const Spell& spell = *m_referenceSpell;
    const EffectType effect = spell.effect;
    if (image)
        image->sprite = EffectTypesAttrs::instance->get(effect).sprite;
    showLine(dmgText, !spell.getPowerName().empty(), spell.getPowerName(), spell.getPowerString());
    showLine(manaText, true, "mana", std::to_string(spell.getMana()));
    showLine(turnsText, EffectKinds::isTurns(effect) || EffectKinds::isRepeat(effect), EffectKinds::turnsName(effect),
             fmt::format("{}-{}", spell.getMinTurns(), spell.getMaxTurns()));
    showLine(durationText, EffectKinds::isDuration(effect), "duration",
             fmt::format("{}s", roundHalfEven(spell.getDuration())));
    if (!dmgText)
        return;
    // Kept from the first draw only, because later the text may already be green or red and the
    // original colour would be lost.
    if (!startDmgColor)
        startDmgColor = dmgText->color;
    const int hour = spell.isPowerGoodOrBad();
    dmgText->color = hour > 0 ? Color{0, 1, 0} : hour < 0 ? Color{1, 0, 0} : *startDmgColor;
}

// Reads the spell without a check, so callers must make sure one is bound, as onFrame does.
void SpellSlotView::showCharges() {
    const float charges = m_referenceSpell->charges;
    for (Text* label : chargeText) {
        // The label's own text serves as the memory of the last value. Text that is not a number
        // yields no value, which never equals a charge, so it is replaced.
        const auto shown = parseNumber<float>(label->text);
        if (shown == charges)
            continue;
        // Going from "1" to 2 celebrates, while going from "2" to 1 only rewrites the text. An
        // unreadable label counts as 0.
        if (charges > shown.value_or(0))
            celebrateCharge(*label->node().parent());
        label->text = formatPlain(charges);
    }
    UpdateCooldownBar();
}

void SpellSlotView::UpdateCooldownBar() {
    const EffectAttrs level = m_referenceSpell ? m_referenceSpell->attrs() : EffectAttrs{};
    // The test on timeToCharge comes first. It keeps the division below from a zero divisor, and
    // with no spell the default attributes must fail it, or the null spell would be read.
    const bool isCharging = level.timeToCharge > 0 && m_referenceSpell->charges < level.maxCharges;
    for (Node* bar : buttonBarCooldown) {
        bar->setActive(isCharging);
        // The bar shows the time still to wait: with 4 of 10 passed, it is 180 * 0.6 = 108 wide.
        if (isCharging)
            bar->setSize({fullBarWidth * (1 - clamp01(m_referenceSpell->currentChargeTime / level.timeToCharge)),
                          bar->size().y});
    }
}

void SpellBattleItem::onEnable() {
    SetupWidget(Spells::instance->getSpellInSlot(i));
}

// A null spell is allowed and hides the view. The summary then returns early and leaves the old
// contents in place.
void SpellBattleItem::SetupWidget(Spell* spell) {
    m_referenceSpell = spell;
    showLock();
    view->setActive(spell);
    showSummary();
}

// The summary is redrawn even when the spell was not cast.
void SpellBattleItem::use() {
    if (m_referenceSpell && !m_referenceSpell->isUsed)
        MonsterCatchManager::useSpell(m_referenceSpell->name);
    showSummary();
}

void SpellBattleItem::onFrame() {
    if (!m_referenceSpell)
        return;
    const MonsterCatchManager& battle = *MonsterCatchManager::instance;
    view->require<Button>().interactable =
        !battle.playerHypnotised() && !battle.playerSilenced() && !m_referenceSpell->isUsed;
    showCharges();
}
