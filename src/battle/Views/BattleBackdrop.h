#pragma once

#include "core/Effects/EffectType.h"
#include "core/Monsters/MonsterKinds.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <map>

class Image;
class MonsterValues;

/// Shows, in the Image on its node, the place where a monster lives. A second, hidden Image holds the place of the
/// battles to come, for whoever keeps it ready: the map screen does, so that a tap on a wild monster goes straight into
/// a battle that has its picture on the card.
class BattleBackdrop : public Component {
public:
    std::map<MonsterSection, SpriteRef> regions;
    std::map<MonsterSection, SpriteRef> dungeons;  ///< By the region that each lies under.
    std::map<Element, SpriteRef> legends;          ///< Legends roam, and bring their element's scenery with them.
    SpriteRef arena;                               ///< Of duels and waves.
    Color nightColor;                              ///< Tints whatever is in the open air.
    Ref<Image> upcoming;                           ///< Never shown; the size of the backdrop.
    Ref<Image> roaming;                            ///< Likewise, for a legend in view.

    void show(const MonsterValues* monster);
    /// The battles of an area lie in its section, at its level; the arena's, which hunts nothing, in none.
    static void expect(MonsterSection section, int dungeonLevel);
    /// A legend that turns up brings its own, which is kept ready while it is in view. None when none is.
    static void expectLegend(const MonsterValues* legend);

    /// Where a battle with a monster of that section, level and element takes place: the arena for none.
    const SpriteRef& sceneryOf(MonsterSection section, int dungeonLevel, Element element = Element::None) const;
};
BOOST_DESCRIBE_STRUCT(BattleBackdrop, (Component), (regions, dungeons, legends, arena, nightColor, upcoming, roaming))
