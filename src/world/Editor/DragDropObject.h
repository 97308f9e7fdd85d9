#pragma once

#include "engine/input/PointerHandlers.h"
#include "ui/Item/BaseItem.h"

class Image;
class ItemValues;
class Manager;
class Text;
class TileObject;

/// An owned item in the editor's palette. Dragging it carries a life-size copy, outlined by whether it may stand
/// there; letting go places the item, or the copy flies back. The palette (`area`) slides away meanwhile.
class DragDropObject : public BaseItem, public DragHandler {
public:
    Ref<Manager> m;
    Ref<Text> countText;
    Ref<Image> baseImage;
    Ref<Node> controlBase;  ///< The parent of the copy, outside the palette and its mask.
    /// Whether the icon is as large as the item is on the map, with the entry just wide enough for it and the count.
    bool scale = true;

    bool visible() const override;
    int getOrder() const override;

    /// Those along its list are left to the list.
    bool wantsDrag(Vec2 direction) const override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onDisable() override;

    ItemValues& item() const;
    const TileObject& tile() const;
    bool isCarrying() const { return controlImage && !returning; }
    void layOutIcon();
    /// The point of the screen that the item's anchor is over.
    Vec2 dropPoint() const;
    void showPalette(bool shown);
    void discardCopy();

    Ref<Image> controlImage;  ///< The copy.
    Vec2 dragOffset{0};       ///< From the copy to the pointer.
    float borderSize = 0;     ///< What the copy's outline eases toward.
    bool returning = false;
    int lastCount = -1;
};
BOOST_DESCRIBE_STRUCT(DragDropObject, (BaseItem), (m, countText, baseImage, controlBase, scale))
