/*
 * Draws and charges a fixed gem price, which carries no discount.
 */
#include "ui/Shop/GemRow.h"

#include "ui/Item/MoneyView.h"

void GemRow::onEnable() {
    moneyView->Build(MoneyType::Gems, value);
}

bool GemRow::pay(const std::string& label) const {
    return MoneyView::buy(MoneyType::Gems, value, 0, label);
}
