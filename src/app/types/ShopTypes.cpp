/*
 * Adds the component classes for the character, inventory and shop screens, and for the items sold
 * there, to the table passed by addAllTypes. The items are many small classes rather than one with
 * a kind field, so a new kind of item made as a class needs an entry of its own. MoneyView is
 * included here but added by addProgressTypes.
 */
#include "app/types/Types.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Character/CharapterScreen.h"
#include "ui/Character/SkinItem.h"
#include "ui/Inventory/InventoryScreen.h"
#include "ui/Inventory/WidgetInventory.h"
#include "ui/Item/CastleItem.h"
#include "ui/Item/MoneyView.h"
#include "ui/Shop/CastleViewManager.h"
#include "ui/Shop/Item.h"
#include "ui/Shop/OffItem.h"
#include "ui/Shop/SupplyItems.h"
#include "ui/Shop/TrainingItems.h"
#include "ui/Shop/TreasuryItems.h"

void addShopTypes(ComponentTypes& types) {
    addTypes<CharapterScreen, MiniSkinButton>(types);
    addTypes<SkinItem>(types);
    addTypes<InventoryScreen>(types);
    addTypes<WidgetInventory, WidgetInventoryDungeons>(types);
    addTypes<CastleItem>(types);
    addTypes<CastleViewManager>(types);
    addTypes<Item, HuntCabinItem>(types);
    addTypes<OffItem>(types);
    addTypes<BaitItem, PowerupItem>(types);
    addTypes<ResetElementItem, ResetSkillItem, SkillPointsItem>(types);
    addTypes<MoneyItem, NoAdsItem, FreeItem, TradeItem, RestorePurchases>(types);
}
