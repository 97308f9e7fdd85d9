#pragma once

#include "engine/assets/Sprite.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Shop/GemRow.h"

class Image;
class Text;

/// A pack of gems, coins or both, sold for real money. The store credits it.
class MoneyItem : public Component {
public:
    TextLang name;
    int gems = 0;
    int coins = 0;
    SpriteRef sprite;
    Ref<Text> nameText;
    Ref<Image> image;
    Ref<Text> valueText;

    /// The store's name for the pack, as in "100_gems5000_money".
    std::string productId() const;
    /// Refuses a pack that the purse has no room for.
    void buy();

    void onCheck(ContentCheck& check) const override { TextLang::require(check, name.keyName); }

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(MoneyItem, (Component), (name, gems, coins, sprite, nameText, image, valueText, buy))

/// Sells an end to the ads, and is hidden from a player who has it.
class NoAdsItem : public GemRow {
public:
    void buy();

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(NoAdsItem, (GemRow), (buy))

/// Pays gems for watching a video.
class FreeItem : public Component {
public:
    static constexpr int gems = 2;

    void press();
};
BOOST_DESCRIBE_STRUCT(FreeItem, (Component), (press))

/// Changes `value` gems into coins.
class TradeItem : public Component {
public:
    static constexpr int coins = 10'000;

    int value = 0;
    Ref<Text> coinsText;  ///< Shows the gems paid.
    Ref<Text> moneyText;  ///< Shows the coins gained.

    void trade();

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(TradeItem, (Component), (value, coinsText, moneyText, trade))

/// Asks the store for what was bought before. No store that the game runs on needs asking, so its button is hidden.
class RestorePurchases : public Component {
public:
    Ref<Node> button;

    void Press();

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(RestorePurchases, (Component), (button, Press))
