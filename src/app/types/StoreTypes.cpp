/*
 * Adds the component classes for ads, free coins, social links, the starter pack and the store to
 * the table passed by addAllTypes.
 */
#include "app/types/Types.h"
#include "commerce/Ads/AdsManager.h"
#include "commerce/Ads/FreeCoinManager.h"
#include "commerce/Social/CrossAppManager.h"
#include "commerce/Social/SocialButtonsManager.h"
#include "commerce/Social/SubscribeManager.h"
#include "commerce/StarterPack/StarterPackItems.h"
#include "commerce/StarterPack/StarterPackScreen.h"
#include "commerce/Store/ShopController.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/PopUps/Reward.h"

void addStoreTypes(ComponentTypes& types) {
    addTypes<AdsManager, CanWatch>(types);
    addTypes<FreeCoinManager>(types);
    addTypes<CrossAppManager, SocialButtonsManager, SubscribeManager>(types);
    // StarterPackItem, StarterPackItems and StarterPackItemView are three classes whose names
    // differ only at the end, and each needs its own entry.
    addTypes<StarterPackItem, StarterPackItems, StarterPackItemView, StarterPackScreen>(types);
    addTypes<ShopController, ShopMenuManager>(types);
}
