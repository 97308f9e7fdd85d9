#pragma once

#include "core/Values/InventoryItem.h"

#include <optional>

BOOST_DEFINE_ENUM_CLASS(ItemType, Bed, LivingRoom, Kitchen, Floor, Others, Bait, Powerup, HuntCabin, None, Dragon)

/// From `rank` on, the player may own `limit` of an item.
struct RankLimit {
    int rank = 0;
    int limit = 0;
};
BOOST_DESCRIBE_STRUCT(RankLimit, (), (rank, limit))

/// The record of an item, on the root of its template. The one that ItemsAttrs gives also holds the player's count.
class ItemValues : public InventoryItem {
public:
    ItemType type = ItemType::None;
    int layer = 0;  ///< The map layer that it is placed on.
    bool dragDropSprite = false;
    std::string desc;                  ///< The key of an interface text.
    int minRank = 0;                   ///< Anything but 0 removes the rank lock that follows from the price.
    std::vector<RankLimit> rankLimit;  ///< By ascending rank. If given, it replaces `maxCount`.
    bool stars = false;                ///< Buying it grants experience.
    int orderOffset = 0;
    int maxCount = 0;  ///< 0 stands for 99.

    int count = 0;        ///< Owned and not placed.
    int globalCount = 0;  ///< With the placed ones, for an item that has rank limits.
    Ref<Node> o;          ///< The template.

    int getValue() const;
    /// The discount, as a fraction. There is none during the tutorial.
    float getOff() const;
    /// The rank needed to buy it; may be negative.
    int getMinRank() const;
    /// The experience for buying it.
    int getStars() const;
    int getMaxCount() const { return maxCount == 0 ? 99 : maxCount; }

    /// Whether `i` more, or fewer if negative, can be held.
    bool canAdd(int i) const;
    /// With `hasStars` it grants the item's experience, whatever the sign of `i`.
    bool add(int i, bool hasStars);

    /// `sprite`, or else the template's own drawing.
    SpriteRef getSprite() const override;

    void onCheck(ContentCheck& check) const override;

private:
    friend class ItemsAttrs;

    std::optional<bool> dataMode;  ///< Whether the counts were read from the player's own store; none before any read.
};
BOOST_DESCRIBE_STRUCT(ItemValues, (InventoryItem),
                      (type, layer, dragDropSprite, desc, minRank, rankLimit, stars, orderOffset, maxCount))

/// The rank that a price locks an item behind; may be negative.
int rankForPrice(MoneyType moneyType, int price);
/// How many of an item `limits` allow at `rank`.
int limitAtRank(const std::vector<RankLimit>& limits, int rank);
