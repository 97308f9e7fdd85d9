/*
 * Adds the component classes that show progress, such as rewards, money, locks, level-ups and
 * notices, to the table passed by addAllTypes. Other sections include some of these headers too,
 * but the classes enter the table here.
 */
#include "app/types/Types.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Animations/Confetti.h"
#include "ui/Item/BattleRecordItem.h"
#include "ui/Item/ItemList.h"
#include "ui/Item/LockedView.h"
#include "ui/Item/MoneyView.h"
#include "ui/Item/RewardRows.h"
#include "ui/LevelUp/AffinityManager.h"
#include "ui/LevelUp/LevelUpAnim.h"
#include "ui/LevelUp/LevelUpScreen.h"
#include "ui/LevelUp/NoticeList.h"
#include "ui/PopUps/Reward.h"
#include "ui/Views/BarView.h"
#include "ui/Views/ClassViewManager.h"
#include "ui/Views/DynamicImages.h"

void addProgressTypes(ComponentTypes& types) {
    addTypes<Confetti>(types);
    addTypes<BattleRecordItem>(types);
    addTypes<ItemList, UnloadButton>(types);
    // BattleEventManager gives each difficulty's LockedView a rank, and the view's valid() decides
    // whether that difficulty can be chosen.
    addTypes<LockedView>(types);
    addTypes<MoneyView, StarsView>(types);
    // BattleEventManager::listRewards requires a BattleEventRewardItem on each row it clones.
    addTypes<BattleEventRewardItem, MerchantStageItem>(types);
    addTypes<AffinityManager, AffinitySelectItem, AffinityView>(types);
    addTypes<LevelUpUnlockedItem, UnlockItens, LevelUpAnim>(types);
    addTypes<LevelUpScreen>(types);
    addTypes<NoticeItem, NoticeList>(types);
    addTypes<ClassViewManager>(types);
    addTypes<ImageDynamicLoad>(types);
}
