/*
 * Works out what an item costs, from which rank it can be bought and how many may be held, from
 * its record, remote values and the player's rank. getMinRank builds on the final price of
 * getValue, whereas getStars uses the plain `value`. add changes the counts only after canAdd has
 * agreed.
 */
#include "core/Items/ItemValues.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Missions/MissionRewardAttr.h"
#include "core/Progress/Stars.h"
#include "core/Services/RemoteConfig.h"
#include "core/Values/CatalogueChecks.h"
#include "core/Values/Values.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Enums.h"
#include "world/Dragons/Dragon.h"
#include "world/TileSystem/TileObject.h"

namespace {

/// A remote value that holds for all gem items of a type.
float categoryValue(ItemType type, std::string_view what, float fallback) {
    // The type's name is part of the key: the discount for Bed is read from "category_Bed_off".
    return RemoteConfig::getFloat(fmt::format("category_{}_{}", enumName(type), what), fallback);
}

const SpriteRenderer* drawingOf(const Node& item) {
    if (item.get<Dragon>())
        return item.findBelow<SpriteRenderer>();
    // A tile object has a drawing for each rotation, and the first one represents it. The result
    // is null if there is no rotation or no template behind it.
    const auto* object = item.get<TileObject>();
    const TileObjectRotation* first =
        object && !object->rotations.empty() ? object->rotations.front().o.get() : nullptr;
    return first ? first->node().findBelow<SpriteRenderer>(Search::All) : nullptr;
}

}  // namespace

int rankForPrice(MoneyType moneyType, int price) {
    constexpr int freeRanks = 4;
    if (moneyType == MoneyType::Gems)
        return 0;
    const float ranksPerRoot = moneyType == MoneyType::Coins ? 0.18f : 1;
    // For 1600 coins this is 0.18 * 40 = 7.2, so 7 - 4 = rank 3; 400 coins give 3 - 4 = -1, which
    // locks nothing for a player of rank 0 or more.
    return floorToInt(ranksPerRoot * std::sqrt(static_cast<float>(price))) - freeRanks;
}

int limitAtRank(const std::vector<RankLimit>& limits, int rank) {
    int limit = 0;
    // The last entry reached wins, which is why the list must ascend. With limits of 2 from rank 1
    // and 4 from rank 5, rank 3 allows 2 and rank 0 allows none.
    for (const RankLimit& entry : limits)
        if (rank >= entry.rank)
            limit = entry.limit;
    return limit;
}

int ItemValues::getValue() const {
    const bool inCoins = moneyType == MoneyType::Coins;
    const int price = remoteValue("item", inCoins ? truncateToInt(value * Values::instance->itemValueFactor) : value);
    // The type's factor is applied after the item's own remote value and rounded down: 25 gems at
    // 0.5 cost 12.
    return moneyType == MoneyType::Gems ? floorToInt(categoryValue(type, "factor", 1) * price) : price;
}

float ItemValues::getOff() const {
    if (!TutorialManager::isFinish())
        return 0;
    return remoteOff("item", 0) + (moneyType == MoneyType::Gems ? categoryValue(type, "off", 0) : 0);
}

int ItemValues::getMinRank() const {
    return minRank != 0 ? 0 : rankForPrice(moneyType, getValue());
}

int ItemValues::getStars() const {
    return stars ? Stars::instance->getStars(moneyType, value) : 0;
}

bool ItemValues::canAdd(int i) const {
    const bool byRank = !rankLimit.empty();
    // Under rank limits the placed copies count as well. The addition saturates so that a huge `i`
    // cannot wrap round and pass the test below.
    const int held = saturatingAdd(byRank ? globalCount : count, i);
    return held >= 0 && held <= (byRank ? limitAtRank(rankLimit, Stars::instance->rank) : getMaxCount());
}

bool ItemValues::add(int i, bool hasStars) {
    if (!canAdd(i))
        return false;
    count += i;
    globalCount += i;
    if (hasStars)
        Stars::instance->addStars(getStars(), priceKey(), false);
    return true;
}

SpriteRef ItemValues::getSprite() const {
    const SpriteRenderer* drawing = sprite ? nullptr : drawingOf(node());
    return drawing ? drawing->sprite : sprite;
}

void ItemValues::onCheck(ContentCheck& check) const {
    if (name == ItemsAttrs::emptyTile)
        return;
    InventoryItem::onCheck(check);
    checkText(check, desc);
    check.require(kindOfRewardName(name) == RewardName::Item, "a reward would take it for a skin, weapon or castle");
    check.require(std::ranges::is_sorted(rankLimit, {}, &RankLimit::rank), "its rank limits are out of order");
}
