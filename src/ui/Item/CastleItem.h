#pragma once

#include "ui/Item/BaseItem.h"

class CastleValues;
class Image;
class MoneyView;
class StarsView;
class Text;

/// A castle's row in the shop.
class CastleItem : public BaseItem {
public:
    Ref<Text> nameText;
    Ref<Image> image;
    Ref<MoneyView> moneyView;
    Ref<StarsView> starsView;
    Ref<Node> buyView;
    Ref<Node> avalibleView;  ///< Shown once it is owned.
    Ref<Text> floorsText;
    Ref<Text> limitText;  ///< The bonus on a hunt's coins.

    void SetupWidget() override;
    void UpdateWidget() override;
    int getOrder() const override;

    void buy();
    /// Grants the castle without payment.
    void forceBuy();
    void showDetails();

private:
    void onEnable() override;
    void onFrame() override { UpdateWidget(); }

    Ref<CastleValues> m_referenceCastleValues;
};
BOOST_DESCRIBE_STRUCT(CastleItem, (BaseItem),
                      (nameText, image, moneyView, starsView, buyView, avalibleView, floorsText, limitText, buy,
                       showDetails))

/// Gives the player the castle and its experience, and moves in. `event` and `label` are for analytics.
void grantCastle(CastleValues& castle, const std::string& event, const std::string& label);
