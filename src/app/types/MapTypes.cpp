/*
 * Adds the component classes of the maps to a table owned by the caller: the maps themselves,
 * containers, scenery, light and weather, and the screens shown over a map. addAllTypes passes the
 * table by reference, and the classes travel as template arguments, so the list is fixed at
 * compile time. The tile layers and LockedView, whose headers are also included, are added by
 * addTileTypes and addProgressTypes.
 */
#include "app/types/Types.h"
#include "core/Values/MapValues.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Item/LockedView.h"
#include "ui/Map/BaitUseItem.h"
#include "ui/Map/DayNightHud.h"
#include "ui/Map/MapLock.h"
#include "ui/Map/MapScreen.h"
#include "ui/Map/PotionCounter.h"
#include "ui/Sound/SoundFade.h"
#include "world/Maps/BaitManager.h"
#include "world/Maps/Container.h"
#include "world/Maps/Map.h"
#include "world/Maps/Maps.h"
#include "world/Maps/MonsterJump.h"
#include "world/Maps/MonsterMap.h"
#include "world/Maps/TapObjects.h"
#include "world/Scenery/AmbientSounds.h"
#include "world/Scenery/Clouds.h"
#include "world/Scenery/Daylight.h"
#include "world/Scenery/DisableInSocial.h"
#include "world/Scenery/Global.h"
#include "world/Scenery/Sway.h"
#include "world/TileSystem/SimpleMapLayer.h"
#include "world/TileSystem/TileMapLayer.h"

void addMapTypes(ComponentTypes& types) {
    addTypes<Maps, Map, BaitManager, MonsterMap>(types);
    addTypes<Container, ContainerManager>(types);
    addTypes<MonsterJump, MonsterJumpGenerator>(types);
    // CommingSoon is a separate name from the ComingSoon in addShellTypes, so neither spelling can
    // stand in for the other.
    addTypes<MapButton, ClickTile, CommingSoon>(types);
    addTypes<SoundEvent, SoundRandom, SoundTimeFade>(types);
    addTypes<Cloud, CloudGenerator>(types);
    addTypes<Sun, CrazyLight, PlayAtNight, ShowAtNight>(types);
    addTypes<DisableInSocial, Global>(types);
    addTypes<Wind, SeaCloudAnimScript>(types);
    addTypes<MapScreen, MapLock, DayNightHud, PotionCounter>(types);
    addTypes<DropItem, BaitUseItem>(types);
}
