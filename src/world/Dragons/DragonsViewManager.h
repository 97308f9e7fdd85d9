#pragma once

#include "engine/scene/Node.h"
#include "ui/Item/BaseItem.h"

class DynamicList;
class Image;
class ItemValues;
class Text;

/// The main screen's dragon panel. It is offered at home, in a castle with a port, to a player who has a dragon.
class DragonsViewManager : public Component {
public:
    Ref<Node> showButton;
    Ref<Node> hideButton;
    Ref<Node> view;
    Ref<Node> buttonsView;  ///< What the panel takes the place of.
    Ref<DynamicList> list;

    void show() { isOpen = true; }
    void hide() { isOpen = false; }

private:
    void onEnable() override { onFrame(); }
    void onFrame() override;
    void onDisable() override { hide(); }

    bool isOffered() const;

    bool isOpen = false;
};
BOOST_DESCRIBE_STRUCT(DragonsViewManager, (Component), (showButton, hideButton, view, buttonsView, list, show, hide))

/// One kind of dragon in that panel, with the buttons that move it between the inventory and the port.
class DragonSelectItem : public BaseItem {
public:
    Ref<Text> nameText;
    Ref<Image> image;
    Ref<Text> quantityText;
    Ref<Node> quantityView;
    Ref<Node> addButton;
    Ref<Node> removeButton;

    void add();
    void remove();

    bool visible() const override;
    int getOrder() const override;

private:
    void onEnable() override;
    void onFrame() override;

    const ItemValues& item() const;
    bool isInPort() const;
};
BOOST_DESCRIBE_STRUCT(DragonSelectItem, (BaseItem),
                      (nameText, image, quantityText, quantityView, addButton, removeButton, add, remove))
