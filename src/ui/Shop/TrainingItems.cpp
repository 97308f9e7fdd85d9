/*
 * Sells training goods for gems. Each purchase goes through the base row's pay, and its effect
 * follows only if that succeeds: the element is cleared, a reset item joins the stock, or spell
 * points are added. The reset row redraws its count after its own changes, while the spell points
 * row compares the number each frame.
 */
#include "ui/Shop/TrainingItems.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Possessions/Spells.h"
#include "core/Progress/Player.h"
#include "core/Services/Analytics.h"
#include "engine/widgets/Text.h"
#include "support/Log.h"
#include "ui/Item/MoneyView.h"
#include "ui/LevelUp/AffinityManager.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/Shop/ItemRow.h"

void ResetElementItem::buy() {
    // With no element chosen there is nothing to reset, so no gems are taken.
    if (Player::instance->affinity == Element::None)
        return MsgManager::show(TextLang::get("already_reset"));
    if (!pay("ResetElement"))
        return;
    Analytics::LogEvent("BuyResetElement");
    Player::instance->affinity = Element::None;
    AffinityManager::instance->show();
}

void ResetSkillItem::buy() {
    if (!requireRoomFor(*m_referenceItemValues) || !pay("ResetElement"))
        return;
    Log::warning("BUYING RESETSKILL ITEM");
    m_referenceItemValues->add(1, true);
    Log::warning("{}", m_referenceItemValues->count);
    setQuantity();
}

void ResetSkillItem::use() {
    // The item is spent only if a reset is possible, and the reset follows only if one could be
    // spent.
    if (!Spells::instance->CanResetSkills() || !m_referenceItemValues->add(-1, false))
        return MsgManager::show(TextLang::get("cant_reset_skill"));
    setQuantity();
    Spells::instance->ResetSkills();
    MsgManager::show(TextLang::get("skills_reseted"));
}

void ResetSkillItem::setQuantity() {
    const int count = m_referenceItemValues->count;
    drawQuantity(*quantityView, *quantityView->findBelow<Text>(Search::All), count);
    useButton->setActive(count > 0);
}

void ResetSkillItem::onEnable() {
    GemRow::onEnable();
    // Must precede setQuantity, which reads the count through this reference.
    m_referenceItemValues = ItemsAttrs::get(itemName);
    setQuantity();
}

void SkillPointsItem::trade() {
    if (!pay("SkillPoints"))
        return;
    Analytics::LogEvent("BuySkillPoints");
    Player::instance->addSkillPoints(points);
}

void SkillPointsItem::onEnable() {
    GemRow::onEnable();
    pointsText->text = std::to_string(points);
    // Makes the next frame draw the number even if it hasn't changed.
    lastPoints = -1;
}

void SkillPointsItem::onFrame() {
    const int held = Player::instance->spellPoints;
    // exchange stores the new number and returns the old: after 3, a held 5 redraws once and then
    // compares equal. Points gained or spent elsewhere are caught the same way.
    if (std::exchange(lastPoints, held) != held)
        drawQuantity(*quantityView, *quantityText, held);
}
