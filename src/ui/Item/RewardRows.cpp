/*
 * Fills the reward rows of battle events and of the merchant. Event rows are set once, while
 * merchant rows follow the current stage every frame.
 */
#include "ui/Item/RewardRows.h"

#include "commerce/Merchant/MerchantManager.h"
#include "core/Monsters/MonsterValues.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/PopUps/Reward.h"

void BattleEventRewardItem::build(const MissionRewardAttr& prize, int wave) {
    waveText->text = std::to_string(wave + 1);
    reward->build(prize);
    // Wave 1, shown as "2", has the background; wave 0 does not.
    oddBackground->setActive(wave % 2 == 1);
}

void BattleEventRewardItem::showMonster(const MonsterValues& monster) {
    portrait->sprite = monster.sprite;
    portrait->color = monster.know ? Color{} : unknownColor;
}

void MerchantStageItem::build(int stage, const MissionRewardAttr& prize) {
    index = stage;
    rewardView->build(prize);
}

void MerchantStageItem::onFrame() {
    const int stage = MerchantManager::instance->stage;
    // At stage 3 rungs 0 to 2 are ticked; during the cooldown all are.
    checkView->setActive(index < stage || stage == MerchantManager::coolingDown);
}
