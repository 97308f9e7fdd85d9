#pragma once

#include "engine/assets/Sprite.h"

#include <boost/describe/class.hpp>

#include <string>

class ContentCheck;
class Node;

/// What a reward's `itemName` names.
enum class RewardName { Nothing, Skin, Weapon, Castle, Item };

/// By the prefix "skin", "weapon" or "castle", in any case; a name without one is an item's.
RewardName kindOfRewardName(std::string_view itemName);

/// Any reward in the game. Only the first kind that is set counts: `value`, `stars`, `skillPoints`, `itemName`.
struct MissionRewardAttr {
    int value = 0;           ///< Coins, unless one of the next two is set.
    bool coin = false;       ///< `value` is in gems.
    bool pvpCoin = false;    ///< `value` is in PvP coins.
    std::string itemName{};  ///< An item, or a prefix and a name such as "weaponIronSword".
    int itens = 0;           ///< How many of the item.
    int stars = 0;
    int skillPoints = 0;

    /// Grants it, as far as the player can hold it, and saves the whole game to disk.
    void process() const;

    int getCount() const;
    RewardName namedKind() const { return kindOfRewardName(itemName); }
    // Of what `itemName` names; empty when it names nothing.
    SpriteRef getSprite() const;
    std::string getItemName() const;

    /// Reports a name that the catalogue around `owner` lacks.
    void check(ContentCheck& check, const Node& owner) const;
};
BOOST_DESCRIBE_STRUCT(MissionRewardAttr, (), (value, coin, pvpCoin, itemName, itens, stars, skillPoints))
