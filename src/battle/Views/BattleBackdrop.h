#pragma once

#include "core/Effects/EffectType.h"
#include "core/Monsters/MonsterKinds.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <map>

class MonsterValues;

/// Shows, in the Image on its node, the place where a monster lives.
class BattleBackdrop : public Component {
public:
    std::map<MonsterSection, SpriteRef> regions;
    std::map<MonsterSection, SpriteRef> dungeons;  ///< By the region that each lies under.
    std::map<Element, SpriteRef> legends;          ///< Legends roam, and bring their element's scenery with them.
    SpriteRef arena;                               ///< Of duels and waves.
    Color nightColor;                              ///< Tints whatever is in the open air.

    void show(const MonsterValues* monster);
};
BOOST_DESCRIBE_STRUCT(BattleBackdrop, (Component), (regions, dungeons, legends, arena, nightColor))
