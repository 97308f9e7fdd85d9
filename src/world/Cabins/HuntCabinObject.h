#pragma once

#include "engine/scene/Component.h"
#include "support/DateTime.h"
#include "world/TileSystem/TileSize.h"

#include <vector>

class Animator;
class MonsterValues;

/// A cabin on a map. It fills by the wall clock, so also while the game is closed, as long as anything lives in its
/// hunting box. Placing or moving it starts a new load.
class HuntCabinObject : public Component {
public:
    // The hunting box begins `i` lines and `j` columns before the anchor.
    int i = 0;
    int j = 0;
    int lines = 1;
    int cols = 1;
    float huntSpeed = 0;  ///< Loads a minute.
    int capacity = 3;     ///< Monsters a load.
    bool convertToMoney = false;
    float pricePerMonster = 100;
    Ref<Animator> a;  ///< Its switch Idle is on while the cabin is full.

    DateTime t;  ///< When this load began.

    /// From 0 to 1.
    float getBarFill() const;
    bool complete() const { return getBarFill() >= 1; }
    bool hasMonsters() const { return !monsters.empty(); }
    /// The cells that it hunts in, inside the grid or not.
    std::vector<Cell> huntingBox() const;

    /// Pays out and starts the next load. Coins that the player cannot hold are lost.
    void unload();
    /// Looks at what lives in the box at this hour.
    void updateSpeed();

    /// The cabin that the player has selected, or null.
    static HuntCabinObject* selected();

private:
    void onStart() override { startLoad(); }
    void onFrame() override;

    Cell anchor() const;
    void startLoad();
    MonsterValues* drawMonster() const;
    void payOut(MonsterValues& monster);

    std::vector<std::string> monsters;  ///< The table of every cell in turn, so names repeat.
    Cell loadAnchor;                    ///< Where it stood when this load began.
    float speed = 0;                    ///< Fill a second.
};
BOOST_DESCRIBE_STRUCT(HuntCabinObject, (Component),
                      (i, j, lines, cols, huntSpeed, capacity, convertToMoney, pricePerMonster, a))
