#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"

class DrawList;

/// Back to front.
BOOST_DEFINE_ENUM_CLASS(SortingLayer, Water, Ground, Floor, Default, Objects, Overlay, Sky)

/// Shows a sprite in the world with its pivot on the node. Sprites are drawn by layer, then by order, then in tree
/// order.
class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color;
    bool flipX = false;  ///< About the pivot.
    bool flipY = false;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    Material material;
    /// If it has an area, the sprite repeats to fill a box of this size about the node. Without a sprite the box draws
    /// nothing but still gives the bounds.
    Vec2 tiledSize{0};

    /// The upright box round it in the world.
    virtual Rect bounds() const;
    /// The sprite's own pixel at a world point; transparent outside it.
    Color pixelAt(Vec2 worldPoint) const;
    /// The sprite's outlines in the world.
    std::vector<Polygon> worldOutlines() const;

    /// A subclass may draw many pictures at its one depth.
    virtual void draw(DrawList& list, const Affine& worldToScreen, const Lighting& lighting) const;

private:
    friend class WorldDrawer;

    bool isTiled() const { return tiledSize.x > 0 && tiledSize.y > 0; }
    Affine toWorld() const;
    Rect localBox() const;
    void drawTiles(DrawList& list, const Affine& toScreen, Color tint) const;

    /// Where the world last drew it in its order from back to front, so that a new gathering of the sprites starts
    /// nearly in order.
    std::size_t drawnAt = SIZE_MAX;
};
BOOST_DESCRIBE_STRUCT(SpriteRenderer, (Component),
                      (sprite, color, flipX, flipY, sortingLayer, sortingOrder, material, tiledSize))
