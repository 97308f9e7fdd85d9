/*
 * Decides which drops are won and grants them. `Drops::process` either picks one by weight through
 * `getDrop` or rolls for each separately, and `Drop::process` then pays out and tells the player.
 * A luck potion in use shifts both sorts of odds.
 */
#include "core/Monsters/Drops.h"

#include "core/Items/BaitValues.h"
#include "engine/scene/Stage.h"
#include "ui/LevelUp/NoticeList.h"
#include "ui/PopUps/RewardScreen.h"
#include "world/Maps/BaitManager.h"

namespace {

constexpr int mostQuietDrops = 3;

// The fallback must be neutral for its use: 0 where the boost is added, 1 where it multiplies.
float luckBoostOr(float withoutPotion) {
    const BaitValues* potion = BaitManager::inUse(BaitValues::luckGroup);
    return potion ? potion->boost : withoutPotion;
}

}  // namespace

void Drop::process(bool showReward) const {
    if (showReward)
        RewardScreen::show(reward);
    reward.process();
    if (!showReward && reward.namedKind() == RewardName::Item)
        NoticeList::noticeItem(reward.itemName);
}

// For chances 1 and 3 without a potion, a roll of 2.5 passes the first, leaves 1.5 and takes index
// 1. A boost of 1 makes the weights 2 and 4, lifting the rarer drop from 1/4 to 1/3.
int Drops::getDrop() const {
    const float boost = luckBoostOr(0);
    float total = 0;
    for (const Drop& drop : drops)
        total += boost + drop.chance;
    float roll = stage().random.range(0, total);
    for (int index = 0; index < std::ssize(drops); ++index) {
        const float weight = boost + drops[index].chance;
        if (roll < weight)
            return index;
        roll -= weight;
    }
    return -1;
}

void Drops::process(bool one, bool showReward) const {
    if (one) {
        if (const int index = getDrop(); index >= 0)
            drops[index].process(showReward);
        return;
    }
    Random& random = stage().random;
    const float boost = luckBoostOr(1);
    std::vector<const Drop*> passed;
    for (const Drop& drop : drops)
        if (random.value() <= boost * drop.chance)
            passed.push_back(&drop);
    // Extras go at random, so a late place in the list is no disadvantage.
    while (!showReward && std::ssize(passed) > mostQuietDrops)
        passed.erase(passed.begin() + random.below(std::ssize(passed)));
    for (const Drop* drop : passed)
        drop->process(showReward);
}
