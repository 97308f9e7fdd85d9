/*
 * Sorts a reward into a single kind, then switches each piece of the chip on or off to match.
 * Pieces that the chip lacks are passed over, and chips can be rebuilt because the pictures are
 * set both ways.
 */
#include "ui/PopUps/Reward.h"

#include "core/Missions/MissionRewardAttr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/NumberText.h"

namespace {

enum class Kind { Nothing, Coins, Gems, PvPCoins, SkillPoints, Item, Experience };

// The first field that is set decides, in the order value, skill points, item, stars. A value of
// 100 with 5 stars therefore shows as money only, and coin wins over pvpCoin.
Kind kindOf(const MissionRewardAttr& reward) {
    if (reward.value != 0)
        return reward.coin ? Kind::Gems : reward.pvpCoin ? Kind::PvPCoins : Kind::Coins;
    if (reward.skillPoints != 0)
        return Kind::SkillPoints;
    if (!reward.itemName.empty())
        return Kind::Item;
    return reward.stars != 0 ? Kind::Experience : Kind::Nothing;
}

}  // namespace

void Brakkenholt::Reward::build(const MissionRewardAttr& r) {
    const Kind kind = kindOf(r);
    const bool isItem = kind == Kind::Item;
    if (valueText) {
        // A count of 20 reads "20 xp" for experience and "20" for the other kinds.
        valueText->text = formatGrouped(r.getCount()) + (kind == Kind::Experience ? " xp" : "");
        valueText->node().setActive(!isItem && kind != Kind::Nothing);
    }
    setActiveIfSet(moneyImage, kind == Kind::Coins);
    setActiveIfSet(coinImage, kind == Kind::Gems);
    setActiveIfSet(pvpCoinImage, kind == Kind::PvPCoins);
    setActiveIfSet(starImage, kind == Kind::Experience);
    setActiveIfSet(skillPointImage, kind == Kind::SkillPoints);
    // An item with a quantity of 0 appears without its badge.
    setActiveIfSet(quantityView, isItem && r.itens > 0);
    if (itemImage)
        itemImage->node().setActive(isItem);
    if (itemImage && isItem)
        itemImage->sprite = r.getSprite();
    if (quantityText && isItem)
        quantityText->text = std::to_string(r.itens);
}
