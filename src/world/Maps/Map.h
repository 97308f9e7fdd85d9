#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "world/TileSystem/TileSize.h"

#include <optional>

class DungeonBossButton;
class DungeonDoorButton;
class MapLayer;
class SoundFade;
class TileObject;

/// The root of an area: a region, or one level of a dungeon. In its first frame after the tutorial it sets out the
/// chest and the merchant, if they are due. The merchant moves on when it is left.
class Map : public Component {
public:
    std::string name;  ///< The key of the name that the player reads.
    Ref<MapLayer> objects;
    Ref<TileObject> container;  ///< The template of its chests, if not the common one.
    Ref<SoundFade> music;

    int mapID = 0;            ///< The number of its dungeon.
    int dungeonLevel = 0;     ///< 0 above ground.
    std::string prevDungeon;  ///< The area behind its back door.
    std::string nextDungeon;  ///< The area behind its forward door.
    std::string requireItem;  ///< What the forward door or the boss asks for.
    int requireCount = 0;
    SpriteRef bossSprite;  ///< The portrait of whichever of the two asks.
    std::string bossMonsterName;
    int bossTrophy = -1;

    // Among its objects, hidden or not; null if there is none.
    DungeonDoorButton* getNextDoor() const;
    DungeonBossButton* getBoss() const;

    /// A random cell in plain view where the template could stand unturned and be tapped; none when a hundred draws
    /// find none.
    std::optional<Cell> drawFreeCell(const TileObject* tile) const;

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override;
    /// Has the battle screen's backdrop wait with the scenery of the battles met here.
    void onEnable() override;
    /// Also has it keep ready the scenery of a legend that shows itself.
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;

    void spawnChest();
    void checkDungeon(ContentCheck& check) const;
    void spawnMerchant();

    bool hasSpawned = false;
    bool belongsToHost = false;  ///< Opened on a visit, which may end before the area does.
};
BOOST_DESCRIBE_STRUCT(Map, (Component),
                      (name, objects, container, music, mapID, dungeonLevel, prevDungeon, nextDungeon, requireItem,
                       requireCount, bossSprite, bossMonsterName, bossTrophy))
