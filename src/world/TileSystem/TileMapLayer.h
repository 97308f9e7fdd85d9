#pragma once

#include "world/TileSystem/MapLayer.h"

/// A layer of objects with footprints, which need ground under them, may cover those of a greater priority value, and
/// are kept in their order of drawing.
class TileMapLayer : public MapLayer {
public:
    /// The most that can be ordered without complaint.
    static constexpr int mostObjects = 250;

    /// Layers that must have an object under every cell of this one's, but for the one that its `groundType` names.
    std::vector<Ref<MapLayer>> groundSpaces;
    /// The most objects that play can add to the presets. Unless given, the content check expects every cell to fill.
    std::optional<int> mostAdded;

    /// In the order in which they were last placed, moved or turned.
    const std::vector<Ref<TileObject>>& getObjects() const;

    using MapLayer::objectInside;
    using MapLayer::validObject;
    bool validObject(const TileObject* o, int i, int j, int rotation) const override;
    bool objectInside(const TileObject* o, int i, int j, int rotation) const override;

    void placeObject(TileObject* o, int i, int j, int r) override;
    void removeObject(TileObject* o) override;
    void moveObject(TileObject* o, int i, int j) override;
    /// To the next rotation that fits.
    void rotateObject(TileObject* o) override;

    void onCheck(ContentCheck& check) const override;

private:
    void onLateFrame() override;
    void prepareGround() override;
    void position(TileObject& o) override;

    bool canHold(const TileObject& o, Cell cell) const;
    void add(TileObject& o);
    void takeOff(TileObject& o);
    void updateDrawOrder();
    /// How many cells could ever hold an object.
    int countUsableCells() const;

    mutable std::vector<Ref<TileObject>> objects;
    bool dirty = true;
};
BOOST_DESCRIBE_STRUCT(TileMapLayer, (MapLayer), (groundSpaces, mostAdded))
