#pragma once

#include "ui/Behaviours/AutoLayer.h"
#include "world/TileSystem/TileMap.h"
#include "world/TileSystem/TileObject.h"

/// An object that a layer starts with.
struct TilePlace {
    Ref<TileObject> tile;  ///< Its template.
    int i = 0;
    int j = 0;
    int r = 0;
};
BOOST_DESCRIBE_STRUCT(TilePlace, (), (tile, i, j, r))

/// Knows which object is in each cell of the TileMap above it, and is those objects' parent. What the rules do not
/// allow is refused in silence, and so is a null object.
class MapLayer : public Component, public SortingRange {
public:
    SortingLayer spriteLayer = SortingLayer::Objects;
    int layerOffset = 0;  ///< The first of its 999 sorting orders.
    std::vector<TilePlace> tilePlace;
    Ref<TileObject> fill;      ///< The template of what it starts with in every cell that is left.
    bool disableEdit = false;  ///< Whether the presets are fixed and unsaved, as fillers always are.

    TileMap& tileMap() const;

    /// Whether `o`, which may be a template, could be placed there. A placed object is in its own way.
    virtual bool validObject(const TileObject* o, int i, int j, int rotation) const = 0;
    bool validObject(const TileObject* o) const { return o && validObject(o, o->i, o->j, o->rotation); }
    virtual bool objectInside(const TileObject* o, int i, int j, int rotation) const = 0;
    bool objectInside(const TileObject* o) const { return o && objectInside(o, o->i, o->j, o->rotation); }

    /// Takes in an instance. If it is refused its `map` stays null, and it is still the caller's to destroy.
    virtual void placeObject(TileObject* o, int i, int j, int r) = 0;
    /// Places a copy of a template, and gives that; null if it cannot stand there.
    TileObject* placeNew(const TileObject* tile, int i, int j, int r = 0);
    /// Does not destroy it.
    virtual void removeObject(TileObject* o) = 0;
    virtual void moveObject(TileObject* o, int i, int j) = 0;
    virtual void rotateObject(TileObject* o) = 0;

    /// Null outside the grid.
    TileObject* getObject(int i, int j) const;
    /// The front object with a pixel at that world point, or null.
    TileObject* getObject(Vec2 p) const;
    bool loaded() const;

    /// Places the presets and the filler, once. Whoever needs them before the layer's start may call it.
    void populate();

    int takeSortingOrders(SortingLayer layer, int first) override;
    void onCheck(ContentCheck& check) const override;

protected:
    /// Makes `o` a child of this layer, standing at the cell but not yet holding any.
    void adopt(TileObject& o, Cell anchor, int r);
    void setOccupant(Cell cell, TileObject* o);

private:
    /// Before whatever looks at its cells when it starts.
    int runOrder() const override { return -10; }
    void onStart() override { populate(); }

    /// Readies whatever its objects stand on.
    virtual void prepareGround() = 0;
    /// Moves the node of `o` to where its anchor is.
    virtual void position(TileObject& o) = 0;

    void placePreset(const TileObject* tile, Cell anchor, int r, bool fixed);

    mutable Ref<TileMap> tileMap_;
    std::vector<Ref<TileObject>> map;  ///< Line after line; empty until the first object comes.
    bool populated = false;
};
BOOST_DESCRIBE_STRUCT(MapLayer, (Component), (spriteLayer, layerOffset, tilePlace, fill, disableEdit))
