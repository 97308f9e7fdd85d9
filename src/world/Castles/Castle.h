#pragma once

#include "world/Castles/BakeCastle.h"

class Dragonport;
class TileMap;

/// One section of a floor: a grid, on its node or below it, that the editor shows by itself.
class CastleFloor : public Component {
public:
    Ref<Node> baseSprite;      ///< Its floor and walls.
    bool showBase = true;      ///< Whether `baseSprite` shows in the main view too.
    bool underground = false;  ///< Only the edit view shows it.

    bool loaded() const;
    void showAll();
    void showInEdit() { setActiveIfSet(baseSprite, true); }
    /// Zooms to suit its size.
    void fitCamera() const;

private:
    TileMap& grid() const;
};
BOOST_DESCRIBE_STRUCT(CastleFloor, (Component), (baseSprite, showBase, underground))

/// The root of a castle's template. The main view shows it whole, and the edit view one section at a time.
class Castle : public Component {
public:
    std::vector<Ref<CastleFloor>> floors;  ///< Every section, from the lowest up.
    std::vector<int> floorsLayout;         ///< How many sections each floor has.
    bool hasUnderground = false;           ///< The lowest floor is a cellar.
    float cameraSize = 3;                  ///< In the main view.
    Ref<Dragonport> dragonport;
    int id = -1;  ///< Its index in the catalogue.

    void toMainMenu();
    /// Leaves it to `setFloor` which section shows.
    void toEditMenu();
    void setFloor(int f);

    /// Centres the camera on it, and keeps it near.
    void updateBounds();
    /// The box round all that it shows now.
    Rect getBounds() const;

    bool resLoaded() const;
    /// Finishes that record once everything has loaded.
    void bake(SharedBake data) { bakeData = std::move(data); }

    bool hasDragonport() const { return dragonport; }
    bool anyDragon() const;

    void onCheck(ContentCheck& check) const override;

private:
    void onFrame() override;

    void showOutside(bool shown);

    SharedBake bakeData;
};
BOOST_DESCRIBE_STRUCT(Castle, (Component), (floors, floorsLayout, hasUnderground, cameraSize, dragonport))

/// Marks a part of a castle that only the main view shows.
class HideInEdit : public Component {
    void onEnable() override { onFrame(); }
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(HideInEdit, (Component), ())

/// A marker, which does nothing.
class AllBuilder : public Component {};
BOOST_DESCRIBE_STRUCT(AllBuilder, (Component), ())
