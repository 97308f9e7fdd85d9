#pragma once

#include "core/Values/CatalogueEntry.h"

class ItemValues;
class Text;

/// What `value` costs at the discount `off`, a fraction: halves go to the even side, and nothing costs less than 1.
int discountedPrice(int value, float off);

/// Shows a price, and charges it by the same rule.
class MoneyView : public Component {
public:
    // The icons of coins, gems and PvP coins; each is optional.
    Ref<Node> normalImage;
    Ref<Node> specialImage;
    Ref<Node> pvpImage;
    Ref<Text> text;
    Ref<Node> offView;  ///< The optional discount badge.
    Ref<Text> offText;

    void Build(MoneyType type, int value, float off = 0);

    /// Charges the price and gives true, or charges nothing and tells the player what is short. `name` is what is
    /// bought. During a visit it refuses in silence, since the purse is then another player's.
    static bool buy(MoneyType type, int value, float off, const std::string& name);
    /// Sorts a shop: what is discounted, then what costs coins, PvP coins and gems, each from the cheapest.
    static int getValueOrder(MoneyType type, int value, float off);
};
BOOST_DESCRIBE_STRUCT(MoneyView, (Component), (normalImage, specialImage, pvpImage, text, offView, offText))

/// Shows the experience that a purchase grants.
class StarsView : public Component {
public:
    Ref<Text> numberText;

    void Build(int totalStars);
};
BOOST_DESCRIBE_STRUCT(StarsView, (Component), (numberText))

/// Whether the player can hold one more. If not, a message or a sound says so.
bool requireRoomFor(const ItemValues& item);

/// Buys one of an item, a bait or a power-up, if rank, limit and purse allow. The player hears of a refusal, which
/// changes nothing.
bool buyCatalogueItem(ItemValues& item);
