#pragma once

#include "support/Color.h"
#include "ui/Item/BaseItem.h"

class CastleValues;
class Image;
class Text;

/// An owned castle in the edit menu. The current one is outlined.
class CastleSelectItem : public BaseItem {
public:
    Ref<Text> nameText;
    Ref<Image> image;
    Ref<Text> floorsText;
    Ref<Text> limitText;
    Ref<Node> selectedView;
    Color selectColor;

    /// Moves in.
    void select();

    bool visible() const override;
    int getOrder() const override;

private:
    void onEnable() override;
    void onFrame() override;

    const CastleValues& entry() const;
};
BOOST_DESCRIBE_STRUCT(CastleSelectItem, (BaseItem),
                      (nameText, image, floorsText, limitText, selectedView, selectColor, select))
