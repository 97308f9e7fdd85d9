/*
 * Shows an armour's state and carries out the taps on its row. SetupWidget finds the armour that
 * the rest relies on. Texts that do not depend on wearing it are written when the row is shown,
 * while UpdateWidget redraws the buttons and the time left each frame.
 */
#include "ui/Item/ArmorItem.h"

#include "core/Possessions/PvPArmors.h"
#include "core/Services/Analytics.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Item/MoneyView.h"
#include "ui/PopUps/MsgManager.h"

#include <fmt/format.h>

void ArmorItem::SetupWidget() {
    m_armor = &PvPArmors::instance->get(name);
    image->sprite = m_armor->sprite;
    frame->sprite = m_armor->layoutSprite;
    UpdateWidget();
}

void ArmorItem::UpdateWidget() {
    // A duration of 0 means permanent. A timed armour that is worn shows the check and its
    // remaining time but no button, while a permanent one that is owned and worn offers to be
    // taken off.
    const bool isOwned = m_armor->available, isWorn = m_armor->isUsed(), isTimed = m_armor->duration > 0;
    check->setActive(isWorn);
    buyButton->setActive(!isOwned && !isWorn);
    equipButton->setActive(isOwned && !isWorn);
    unequipButton->setActive(isOwned && isWorn && !isTimed);
    timeRemainText->node().setActive(isWorn && isTimed);
    if (isWorn && isTimed)
        timeRemainText->text = formatRemaining(m_armor->getRemainTime());
}

// Rows are sorted by what the armour costs.
int ArmorItem::getOrder() const {
    return MoneyView::getValueOrder(m_armor->moneyType, m_armor->getValue(), m_armor->getOff());
}

void ArmorItem::buy() {
    // Nothing is logged or unlocked unless the payment succeeds.
    if (!MoneyView::buy(m_armor->moneyType, m_armor->getValue(), m_armor->getOff(), name))
        return;
    Analytics::LogEvent("Buy_Armor", m_armor->priceKey(), 1);
    m_armor->available = true;
    UpdateWidget();
}

void ArmorItem::equip() {
    // The test is for any worn armour, so the player has to take one off, or let a timed one run
    // out, before changing.
    if (PvPArmors::instance->isUsing())
        return MsgManager::show(TextLang::get("used_armor"));
    m_armor->equip();
    UpdateWidget();
}

void ArmorItem::unequip() {
    m_armor->unequip();
    UpdateWidget();
}

std::string ArmorItem::formatDuration(int hours) {
    constexpr int day = 24;
    if (hours <= 0)
        return TextLang::get("permanent");
    // Exactly 24 still reads "24h", as days begin above it: 48 gives "2d 0h" and 50 gives "2d 2h",
    // with the day unit taken from the language.
    return hours <= day ? fmt::format("{}h", hours)
                        : fmt::format("{}{} {}h", hours / day, TextLang::get("unit_day"), hours % day);
}

std::string ArmorItem::formatRemaining(TimeSpan time) {
    const std::string days = time.days() > 0 ? std::to_string(time.days()) + TextLang::get("unit_day") : "";
    // Hours and minutes are not padded, so 3 hours and 5 minutes read "3:5h".
    return fmt::format("{}{}:{}h", days, time.hours(), time.minutes());
}

void ArmorItem::onEnable() {
    nameText->text = m_armor->displayName();
    durationText->text = formatDuration(m_armor->duration);
    moneyView->Build(m_armor->moneyType, m_armor->getValue(), m_armor->getOff());
}
