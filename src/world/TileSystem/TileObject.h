#pragma once

#include "world/TileSystem/TileObjectRotation.h"
#include "world/TileSystem/TileSize.h"

#include <optional>

class Manager;
class MapLayer;
class TileObjectUI;

/// One way round that a tile object can stand.
struct ObjectRotation {
    Ref<TileObjectRotation> o;
    /// Which cells of the box it occupies, line after line. All of them unless given.
    std::vector<bool> space;
};
BOOST_DESCRIBE_STRUCT(ObjectRotation, (), (o, space))

/// Whatever stands on a grid. It is cloned from a template, and from then on placed, moved and turned by its layer.
class TileObject : public Component {
public:
    std::string name;   ///< Its name in the catalogue of items. The node's unless given.
    Vec2 originPos{0};  ///< Where its anchor is, in its own space.
    int lines = 1;      ///< The box of its footprint, in every rotation.
    int cols = 1;
    int height = 1;  ///< How many cells behind it it can hide.
    std::vector<ObjectRotation> rotations;
    int priority = 0;    ///< Placing it destroys what has a greater value; an equal or smaller one is in its way.
    int groundType = 0;  ///< The index of the one ground layer that it does not need under it.
    bool canSelect = true;
    bool canMove = true;
    bool canChangeColor = true;
    bool canSave = true;
    bool centerOrigin = false;  ///< Whether a multi-cell layer puts its node in the middle of its box.

    std::optional<Material> material;  ///< Given to its sprites when it is placed.
    Color baseColor;                   ///< The player's tint.
    Color color{0, 0, 0, 0};           ///< Painted over it.
    float border = 0;

    std::vector<bool> UIactive;  ///< Which of the editor's overlays it has.
    /// Where each overlay goes; a gap stands for its right edge. Without any it gets no overlays of its own.
    std::vector<Ref<Node>> UIPoints;
    std::vector<Ref<TileObjectUI>> UIObjects;  ///< The editor fills it.

    // Its layer sets these.
    Ref<MapLayer> map;
    int i = 0;
    int j = 0;
    int rotation = 0;

    /// A dormant copy, for a layer to place.
    TileObject& instantiate() const;
    /// From now on it can be neither selected, moved, tinted nor saved.
    void disableEdit() { canSelect = canMove = canChangeColor = canSave = false; }

    bool hasRotation(int r) const { return r >= 0 && r < std::ssize(rotations); }
    /// Whether it occupies the cell `a` lines and `b` columns into its box.
    bool getSpace(int a, int b) const { return getSpace(a, b, rotation); }
    bool getSpace(int a, int b, int r) const;
    /// The cells that it would occupy.
    std::vector<Cell> cellsAt(Cell anchor, int r) const;
    std::vector<Cell> cells() const { return cellsAt({i, j}, rotation); }

    bool canRotate() const { return rotations.size() > 1; }
    /// Without asking the layer; see `MapLayer::rotateObject`.
    void rotate();
    /// Shows the current rotation alone.
    void updateSprite();
    void show();
    void hide();

    /// Where its node goes for its anchor to be on that cell of its layer.
    Vec2 tileToWorld(int line, int column) const;
    /// Its anchor in the world.
    Vec2 getOriginPos() const;
    bool pointInside(Vec2 p) const;
    bool loaded() const;

    void setDrawOrder(SortingLayer baseLayer, int layerOffset, int index);
    void setAlpha(float alpha);
    void setColor(Color overColor);
    void setBaseColor(Color tint);
    Color getBaseColor() const { return baseColor; }
    void setBorder(float size);
    void updateColor();
    void updateMaterial();

    /// Destroys the overlays that are its own.
    void destroyUI();

    void onCheck(ContentCheck& check) const override;

private:
    void onRead() override;
    /// Late, so that the overlays keep up with the camera.
    void onLateFrame() override;
    void onDisable() override;

    TileObjectRotation* shown() const { return hasRotation(rotation) ? rotations[rotation].o.get() : nullptr; }
    std::vector<TileObjectRotation*> looks() const;
    Vec2 overlayPoint(std::size_t slot) const;

    Ref<Manager> manager;  ///< The editor that made its overlays.
};
BOOST_DESCRIBE_STRUCT(TileObject, (Component),
                      (name, originPos, lines, cols, height, rotations, priority, groundType, canSelect, canMove,
                       canChangeColor, canSave, centerOrigin, material, baseColor, color, border, UIactive, UIPoints))
