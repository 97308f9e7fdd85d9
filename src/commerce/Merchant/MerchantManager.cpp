/*
 * Fills the merchant's shop with one row per rung and redraws the wares as each cool-down begins.
 */
#include "commerce/Merchant/MerchantManager.h"

#include "engine/scene/Node.h"
#include "ui/Item/RewardRows.h"

void MerchantManager::forceUpdate() {
    for (MerchantStageInfo& rung : stages)
        rung.pickRandom();
}

void MerchantManager::onTopReached() {
    MerchantScreen::instance->hide();
}

// climb() has already copied the rung being paid, so choosing again here cannot change that
// reward. An open shop is rebuilt to match the new choice.
void MerchantManager::onCooldownBegun() {
    forceUpdate();
    MerchantScreen* shop = MerchantScreen::instance;
    if (shop && shop->isLive() && shop->screen->isActive())
        shop->show();
}

void MerchantScreen::buildRungs() {
    for (Node* row : view->childList())
        row->destroyNow();
    for (MerchantStageInfo& rung : ladder().stages) {
        const int index = view->childCount();
        Node& row = baseItem->node().clone(*view, true);
        row.name = "Stage" + std::to_string(index + 1);
        row.require<MerchantStageItem>().build(index, rung.get());
    }
}
