#pragma once

#include "core/Monsters/MonsterKinds.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class SimpleMapLayer;

/// Which monsters live in an area: by water and ground, and by day and night.
class MonsterMap : public Component {
public:
    using Names = std::vector<std::string>;

    /// That of the area which was shown last.
    static inline Ref<MonsterMap> f;

    MonsterSection section = MonsterSection::None;
    int dungeonLevel = 0;
    Ref<SimpleMapLayer> waterMap;  ///< Its empty cells are water. All else is ground, outside the grid too.

    /// Those that live in the cell at this hour, in the catalogue's order. None without an area.
    static const Names& getMonsters(int i, int j);
    /// Draws one of them by its rarity and the bait in use. Empty when there is none, or only a legend.
    static std::string selectMonster(int i, int j);

private:
    struct Habitat {
        Names day;
        Names night;
    };

    /// Before the cabins, which read its tables when they start.
    int runOrder() const override { return -20; }
    void onEnable() override { f = this; }
    void onStart() override;
    /// Keeps the pictures of all who may spring up decoded, so that none holds up the frame in which it appears.
    void onFrame() override;

    Habitat water;
    Habitat ground;
    std::vector<SpriteRef> cast;
};
BOOST_DESCRIBE_STRUCT(MonsterMap, (Component), (section, dungeonLevel, waterMap))
