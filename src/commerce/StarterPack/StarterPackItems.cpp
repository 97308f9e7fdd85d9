/*
 * Each tile adds itself to the shared list when it starts, and from then on the list's owner
 * switches it every frame by its bundle's clock, while the tile redraws itself whenever it is
 * enabled.
 */
#include "commerce/StarterPack/StarterPackItems.h"

#include "commerce/Store/ShopController.h"

void StarterPackItemView::press() {
    ShopController::BuyProductID(id);
}

void StarterPackItemView::updateVisibility() {
    const ShopBundle* bundle = ShopController::getBundle(id);
    node().setActive(bundle && bundle->isRunning());
}

void StarterPackItemView::onEnable() {
    if (const ShopBundle* bundle = ShopController::getBundle(id))
        draw(*bundle);
}

void StarterPackItemView::onStart() {
    StarterPackItems::instance->items.push_back(this);
    updateVisibility();
}

void StarterPackItems::onFrame() {
    for (StarterPackItemView* tile : items)
        tile->updateVisibility();
}
