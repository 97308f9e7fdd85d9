#pragma once

#include "ui/Item/BaseItem.h"

class Image;
class Text;

/// An item and how many of it the player holds. A list shows it only while they hold any.
class DropItem : public BaseItem {
public:
    Ref<Text> nameText;  ///< Optional.
    Ref<Image> image;
    Ref<Text> quantityText;

    bool visible() const override;

private:
    void onEnable() override;
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(DropItem, (BaseItem), (nameText, image, quantityText))

/// The same for a bait or a potion, as a button that uses one.
class BaitUseItem : public DropItem {
public:
    void use();
};
BOOST_DESCRIBE_STRUCT(BaitUseItem, (DropItem), (use))
