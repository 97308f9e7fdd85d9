/*
 * Presents one castle in the shop and sells it. The row looks its castle up by `name` and holds on
 * to that entry, so that ownership, checked anew each frame, shows without a rebuild. A purchase
 * runs through the rank check, the payment and then the same grant that `forceBuy` gives for free.
 */
#include "ui/Item/CastleItem.h"

#include "core/Possessions/CastleAttrs.h"
#include "core/Progress/Stars.h"
#include "core/Services/Analytics.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/NumberText.h"
#include "ui/Item/LockedView.h"
#include "ui/Item/MoneyView.h"
#include "ui/PopUps/BoughtItemScreen.h"
#include "ui/Shop/CastleViewManager.h"
#include "world/Castles/Castles.h"

#include <fmt/core.h>

void grantCastle(CastleValues& castle, const std::string& event, const std::string& label) {
    Analytics::LogEvent(event, label, castle.value);
    castle.available = true;
    // With no castle scene present the castle is still granted, but the move is skipped.
    if (Castles::instance)
        Castles::instance->set(castle.id);
    Stars::instance->addStars(castle.stars, label, false);
}

void CastleItem::SetupWidget() {
    m_referenceCastleValues = CastleAttrs::instance->get(name);
}

void CastleItem::UpdateWidget() {
    avalibleView->setActive(m_referenceCastleValues->available);
    buyView->setActive(!m_referenceCastleValues->available);
}

// Reads the entry that SetupWidget stores, so that must have run before the rows are sorted.
int CastleItem::getOrder() const {
    const CastleValues& castle = *m_referenceCastleValues;
    return MoneyView::getValueOrder(castle.moneyType, castle.getValue(), castle.getOff());
}

void CastleItem::buy() {
    const CastleValues& castle = *m_referenceCastleValues;
    // The order matters: payment comes last, so a rank that is too low costs nothing.
    if (!requireRank(castle.minRank) || !MoneyView::buy(castle.moneyType, castle.getValue(), castle.getOff(), name))
        return;
    forceBuy();
    BoughtItemScreen::instance->show(castle.sprite, castle.displayName());
}

void CastleItem::forceBuy() {
    grantCastle(*m_referenceCastleValues, "Buy_Castle", m_referenceCastleValues->priceKey());
}

void CastleItem::showDetails() {
    CastleViewManager::instance->show(name);
}

void CastleItem::onEnable() {
    // Must come first, because the lines below dereference the entry it finds.
    SetupWidget();
    const CastleValues& castle = *m_referenceCastleValues;
    image->sprite = castle.sprite;
    nameText->text = castle.displayName();
    moneyView->Build(castle.moneyType, castle.getValue(), castle.getOff());
    starsView->Build(castle.stars);
    floorsText->text = fmt::format("{} {}", castle.floors, TextLang::get(castle.floors == 1 ? "one_floor" : "floors"));
    limitText->text = fmt::format(" + {}%", formatPlain(castle.coinGainBoost));
    node().require<LockedView>().rank = castle.minRank;
    UpdateWidget();
}
