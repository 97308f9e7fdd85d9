#pragma once

#include "ui/Shop/ItemRow.h"

class StarsView;

/// The shop's row for any item. One that is the reward for following a page is not for sale until that is done.
class Item : public ItemRow {
public:
    Ref<StarsView> starsView;          ///< Optional; hidden for an item that grants no experience.
    std::vector<Ref<Node>> subButton;  ///< The follow buttons, by page. Several pages may share one.

    void SetupWidget() override;

    /// Takes one from the player; false if there is none.
    bool remove();
    void subscribe();

private:
    bool isForSale() const override;
    void drawButtons() override;

    int subscribeID = -1;
};
BOOST_DESCRIBE_STRUCT(Item, (ItemRow), (starsView, subButton, remove, subscribe))

/// Tells what the cabin of the Item on its node brings in.
class HuntCabinItem : public Component {
public:
    Ref<Text> speedText;

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(HuntCabinItem, (Component), (speedText))
