#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"
#include "support/Color.h"

class ManagerValues;
class TileObject;
class TileObjectUI;

/// The player's hand in the castle and on the map: it selects, drags, turns, tints and removes tile objects, and gives
/// other drags to the camera. It sits on a TapArea that fills the screen, behind the screen's controls.
///
/// Objects hear the messages OnClick (from the collider upward), OnSelect, OnDeselect, OnStartMove and OnEndMove.
class Manager : public Component, public DragHandler, public ClickHandler, public ScrollHandler {
public:
    /// The outline of the selected object.
    static constexpr float selectionBorder = 1.5f;
    /// The one that is enabled.
    static inline Ref<Manager> m;

    Ref<ManagerValues> values;
    Ref<Node> rotateButton;
    Ref<Node> colorsButton;
    Ref<Node> colorsMenu;
    std::vector<Layer> clickLayer{Layer::Click};
    float border = 0;  ///< Added to the width and the height of the grid to give the camera's limits.
    Vec2 offset{0};    ///< Moves those limits.
    std::vector<Ref<TileObjectUI>> UIObjects;  ///< The template of each overlay slot.
    Ref<Node> UIArea;                          ///< The parent of their copies.

    static Manager* get() { return m; }
    TileObject* getSelect() const { return select; }
    void setSelect(TileObject* o);

    void rotateSelect();
    /// Gives the item back to the player.
    void removeSelect();
    void showColors();
    void colorSelect(Color color);
    /// 0xRRGGBB.
    void colorSelect(int rgb);
    /// Three numbers of three characters each, as in "1.0,0.5,0.0".
    void colorSelect(const std::string& rgb);

    // For a template whose anchor is at a point of the screen, unturned, on the editable layer in slot `l`.
    bool validObject(const TileObject& o, Vec2 screenPos, int l) const;
    bool objectInside(const TileObject& o, Vec2 screenPos, int l) const;
    /// Places a copy and selects it.
    bool place(const TileObject& o, Vec2 screenPos, int l);

    void createUIObject(TileObject& o);
    /// Centres the camera on the editable grid, and keeps it there.
    void updateCamera();

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

private:
    void onEnable() override { m = this; }
    void onDisable() override;
    void onFrame() override;

    Node* colliderAt(Vec2 screenPos) const;
    void lendOverlays();
    void takeBackOverlays();
    void setOthersAlpha(float alpha);
    void drop();

    Ref<TileObject> select;
    Ref<TileObject> drag;
    Vec2 dragOffset{0};   ///< From the dragged object's anchor to the pointer, in the world.
    int dragPointer = 0;  ///< The pointer that holds `drag`.
    bool isDrag = false;
};
BOOST_DESCRIBE_STRUCT(Manager, (Component),
                      (values, rotateButton, colorsButton, colorsMenu, clickLayer, border, offset, UIObjects, UIArea,
                       rotateSelect, removeSelect, showColors, (void(Color))colorSelect))
