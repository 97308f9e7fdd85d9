#pragma once

#include "ui/Item/BaseItem.h"

class Image;
class MoneyView;
class Skin;
class Text;

/// A skin's card on the character screen.
class SkinItem : public BaseItem {
public:
    Ref<Image> image;
    Ref<Image> frame;  ///< Takes the skin's `layoutSprite`.
    Ref<Text> nameText;
    Ref<Node> availableView;  ///< Shown while it is worn.
    Ref<Node> selectButton;
    Ref<MoneyView> moneyView;
    Ref<Node> buyButton;

    void SetupWidget() override;
    void UpdateWidget() override;
    bool visible() const override;
    int getOrder() const override;

    void buy();
    void select();
    Skin& getReferenceSkin() const { return *referenceSkin; }

private:
    void onEnable() override;

    Ref<Skin> referenceSkin;
};
BOOST_DESCRIBE_STRUCT(SkinItem, (BaseItem),
                      (image, frame, nameText, availableView, selectButton, moneyView, buyButton, buy, select))
