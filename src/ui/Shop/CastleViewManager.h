#pragma once

#include "engine/scene/Node.h"

class Image;
class MoneyView;
class StarsView;
class Text;

/// The close look at a castle, where it can be bought with coins or with as many gems.
class CastleViewManager : public Component {
public:
    static inline Ref<CastleViewManager> instance;

    Ref<Node> screen;
    Ref<Image> image;
    Ref<Text> nameText;
    Ref<Text> floorsText;
    Ref<Text> capacityText;
    Ref<MoneyView> moneyView;
    Ref<MoneyView> coinsView;  ///< The price in gems.
    Ref<StarsView> starsView;
    Ref<Node> buyView;
    Ref<Node> buyCoinsView;  ///< The way to pay in gems, hidden when no purse could hold that many.
    Ref<Node> availView;

    void show(const std::string& castleName);
    void hide() { screen->hide(); }
    void buy(bool withGems);
    void buyWithMoney() { buy(false); }
    void buyWithCoins() { buy(true); }

private:
    void onCreate() override { instance = this; }

    std::string name;
};
BOOST_DESCRIBE_STRUCT(CastleViewManager, (Component),
                      (screen, image, nameText, floorsText, capacityText, moneyView, coinsView, starsView, buyView,
                       buyCoinsView, availView, show, hide, buyWithMoney, buyWithCoins))
