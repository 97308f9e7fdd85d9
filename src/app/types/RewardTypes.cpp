/*
 * Adds the component classes for daily rewards, the merchant, tree videos, offers and the wheel to
 * the table passed by addAllTypes. A manager and its screen are separate classes, so each has its
 * own entry. MoneyView and TileObject, whose headers are included here, are added by
 * addProgressTypes and addTileTypes instead.
 */
#include "app/types/Types.h"
#include "commerce/Calendar/DailyRewardItem.h"
#include "commerce/Calendar/DailyRewardManager.h"
#include "commerce/Merchant/MerchantManager.h"
#include "commerce/Merchant/TreeVideosManager.h"
#include "commerce/Offers/OffScreen.h"
#include "commerce/Wheel/RouletteScreen.h"
#include "commerce/Wheel/Wheel.h"
#include "core/Possessions/Skins.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Item/MoneyView.h"
#include "ui/Item/RewardRows.h"
#include "ui/PopUps/Reward.h"
#include "ui/Shop/OffItem.h"
#include "world/TileSystem/TileObject.h"

void addRewardTypes(ComponentTypes& types) {
    addTypes<DailyRewardItem>(types);
    addTypes<DailyRewardManager>(types);
    addTypes<MerchantManager, MerchantScreen, Merchant>(types);
    addTypes<TreeVideosManager, TreeVideosScreen>(types);
    addTypes<OffScreen, Promotion>(types);
    addTypes<RouletteScreen, RouletteButton>(types);
    addTypes<Wheel>(types);
}
