/*
 * Fills a bundle's widgets once in draw, then rewrites just the countdown from onFrame, which
 * looks the bundle up by id again instead of keeping a pointer to it.
 */
#include "commerce/StarterPack/BundleView.h"

#include "commerce/Store/ShopController.h"
#include "core/App/Globals.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/Reward.h"

void StarterPackItem::build(const MissionRewardAttr& reward) {
    rewardView->build(reward);
}

void BundleView::draw(const ShopBundle& bundle) {
    nameText->text = bundle.showName;
    image->sprite = bundle.sprite;
    priceText->text = ShopController::getPrice(id);
    for (std::size_t i = 0; i < bundle.items.size(); ++i) {
        const MissionRewardAttr& reward = bundle.items[i];
        lines.at(i)->build(reward);
        itemName.at(i)->text = reward.coin ? TextLang::get("gems") : reward.getItemName();
    }
    // Forgetting the last second makes the next visible frame write the countdown, even if another
    // bundle's had stood at the same number.
    lastSeconds.reset();
}

void BundleView::onFrame() {
    const ShopBundle* bundle = ShopController::getBundle(id);
    if (!bundle || !remainingText->node().isActiveInTree())
        return;
    const TimeSpan left = std::max(bundle->getRemainingTime(), TimeSpan());
    // The exchange stores the new second and yields the old one, so the text is rebuilt only when
    // the second changes.
    if (std::exchange(lastSeconds, left.seconds()) != left.seconds())
        remainingText->text = TextLang::get("remaining") + ": " + Globals::formatTime(left, TextLang::get("unit_day"));
}
