#pragma once

#include "engine/render/SpriteRenderer.h"

class Collider;

/// Beside a renderer, exempts it from what its rotation does to the others.
class TileObjectSprite : public Component {
public:
    bool lockMaterial = false;
    bool lockOrder = false;
};
BOOST_DESCRIBE_STRUCT(TileObjectSprite, (Component), (lockMaterial, lockOrder))

/// The look of a tile object in one rotation: every sprite on its node and below it. In the first frame that it is
/// shown it makes a collider of their outlines, on the layer Click, unless it was given one.
class TileObjectRotation : public Component {
public:
    /// The sorting orders that each place in a layer's draw order has.
    static constexpr int maxSprites = 3;

    std::vector<Ref<SpriteRenderer>> colorSprites;  ///< Those that take the tint. If none is given, all do.

    /// Hidden ones too, in tree order. Gathered once.
    const std::vector<Ref<SpriteRenderer>>& getSprites() const;
    /// The box round its sprites in the world.
    Rect bounds() const;
    /// Whether a pixel of one of its sprites is at that world point.
    bool pointInside(Vec2 p) const;
    /// Whether it can be tapped yet. One that is hidden has nothing to wait for.
    bool loaded() const;

    void setLayer(SortingLayer baseLayer, int layerOffset, int index);
    void setAlpha(float alpha);
    void setColor(Color color);
    void setOverColor(Color color);
    void setBorder(float size);
    void setMaterial(const Material& material);

    void show();
    void hide();
    /// Call it after changing a sprite.
    void rebuildColl();

private:
    void onFrame() override;

    void updateColl();
    void updateDepth();
    std::vector<Material*> unlockedMaterials() const;

    mutable std::vector<Ref<SpriteRenderer>> renderers;
    Ref<Collider> collider;
    Ref<Node> clickColl;  ///< The node of `collider`, if this made it.
    int order = 0;
};
BOOST_DESCRIBE_STRUCT(TileObjectRotation, (Component), (colorSprites))
