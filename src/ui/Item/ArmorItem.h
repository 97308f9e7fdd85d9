#pragma once

#include "support/DateTime.h"
#include "ui/Item/BaseItem.h"

class Image;
class MoneyView;
class PvPArmor;
class Text;

/// An armour's row in the shop.
class ArmorItem : public BaseItem {
public:
    Ref<Image> image;
    Ref<Image> frame;
    Ref<Text> nameText;
    Ref<Node> check;  ///< Shown while it is worn.
    Ref<Node> buyButton;
    Ref<Node> equipButton;
    Ref<Node> unequipButton;
    Ref<Text> durationText;
    Ref<Text> timeRemainText;
    Ref<MoneyView> moneyView;

    void SetupWidget() override;
    void UpdateWidget() override;
    int getOrder() const override;

    void buy();
    /// Refused while any armour is worn.
    void equip();
    /// Only a permanent armour offers this.
    void unequip();

    /// "12h", "24h", "2d 2h", or for 0 the word for "permanent".
    static std::string formatDuration(int hours);
    /// "0:59h", "1d3:5h".
    static std::string formatRemaining(TimeSpan time);

private:
    void onEnable() override;
    void onFrame() override { UpdateWidget(); }

    Ref<PvPArmor> m_armor;
};
BOOST_DESCRIBE_STRUCT(ArmorItem, (BaseItem),
                      (image, frame, nameText, check, buyButton, equipButton, unequipButton, durationText,
                       timeRemainText, moneyView, buy, equip, unequip))
