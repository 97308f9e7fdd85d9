#pragma once

#include "engine/render/Material.h"
#include "ui/Item/BaseItem.h"

#include <optional>

class MoneyView;
class MonsterValues;
class MonsterView;
class Text;

/// A monster's card in the bestiary. Its node needs a BlackWhiteGroup.
class MonsterItem : public BaseItem {
public:
    Ref<MonsterView> monsterView;
    Material silhouette;       ///< Of the portrait, until the monster is discovered.
    Ref<MoneyView> moneyView;  ///< What one is worth.
    Ref<Node> unknowValue;     ///< In its place until the monster is discovered.
    Ref<Node> sellButton;      ///< In its place while the player holds some.
    Ref<MoneyView> sellMoneyView;
    Ref<Text> quantityText;
    Ref<Text> bossText;

    void SetupWidget() override;
    void UpdateWidget() override;
    /// From the surface down and from the common up, with bosses last.
    int getOrder() const override;
    bool isKnow() const;

    /// Sells all that the player holds, unless the purse has no room for the coins.
    void remove();
    void showInfo();
    /// Opens the details hidden behind a reveal.
    void showRewardedInfo();

private:
    struct Holding {
        int quantity, value;
        float size;
        bool know, isVisit;
        bool operator==(const Holding&) const = default;
    };

    void onEnable() override;
    int coinValue() const;
    int saleValue() const;

    Ref<MonsterValues> referenceMonsterValues;
    std::optional<Holding> drawn;
};
BOOST_DESCRIBE_STRUCT(MonsterItem, (BaseItem),
                      (monsterView, silhouette, moneyView, unknowValue, sellButton, sellMoneyView, quantityText,
                       bossText, remove, showInfo, showRewardedInfo))
