/*
 * Draws one tile of the calendar and passes its tap on to DailyRewardManager, which decides
 * whether anything is paid.
 */
#include "commerce/Calendar/DailyRewardItem.h"

#include "commerce/Calendar/DailyRewardManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/Reward.h"

void DailyRewardItem::build(int i, const MissionRewardAttr& prize) {
    dayText->text = TextLang::get("day") + ' ' + std::to_string(i + 1);
    reward->build(prize);
    // The colour follows the place among the siblings, so the tile must already be in its parent.
    node().require<Image>().color = colorAt(node().siblingIndex());
}

void DailyRewardItem::setClaimState(ClaimState state) {
    currentClaimState = state;
    // A locked day keeps its button in view, but only a ready one can be pressed.
    takeButton->node().setActive(state == ClaimState::READY || state == ClaimState::LOCKED);
    takeButton->interactable = state == ClaimState::READY;
    statusImage->node().setActive(state != ClaimState::READY);
    statusImage->sprite = statusSprites.at(state == ClaimState::LOST ? 2 : state == ClaimState::CLAIMED ? 1 : 0);
}

void DailyRewardItem::take() {
    DailyRewardManager::instance->take();
}

Color DailyRewardItem::colorAt(int position) const {
    // Positions count from 0, so 6 and 29 are the tiles of day 7 and day 30.
    constexpr int goodDays[] = {1, 3, 10, 14, 18, 22, 26}, bestDays[] = {6, 29};
    if (std::ranges::count(bestDays, position))
        return color4;
    if (std::ranges::count(goodDays, position))
        return color3;
    return position % 2 == 1 ? color2 : color1;
}
