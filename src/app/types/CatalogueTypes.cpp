/*
 * Adds the components under core that describe the game's goods, monsters, effects and tuning
 * values to the caller's table. The function only fills the table and creates no component.
 */
#include "app/types/Types.h"
#include "core/Effects/EffectTypesAttrs.h"
#include "core/Effects/ElementsAttrs.h"
#include "core/Items/BaitValues.h"
#include "core/Items/ItemValues.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Items/PowerupValues.h"
#include "core/Missions/DialogButton.h"
#include "core/Missions/NPCS.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Monsters/MonsterValues.h"
#include "core/Possessions/CastleAttrs.h"
#include "core/Possessions/Powerups.h"
#include "core/Possessions/PvPArmors.h"
#include "core/Possessions/Skins.h"
#include "core/Possessions/Spell.h"
#include "core/Possessions/Spells.h"
#include "core/Possessions/Weapons.h"
#include "core/Values/ManagerValues.h"
#include "core/Values/MapValues.h"
#include "core/Values/Values.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"

void addCatalogueTypes(ComponentTypes& types) {
    addTypes<EffectTypesAttrs, ElementsAttrs>(types);
    addTypes<ItemsAttrs, ItemValues, BaitValues, PowerupValues, Powerups>(types);
    addTypes<MonsterAttrs, MonsterValues>(types);
    // A collection and its entry are separate component types, as with Weapons and Weapon or
    // Spells and Spell. Both have to be named, because adding the one does not name the other to
    // the template.
    addTypes<CastleAttrs, CastleValues, Weapons, Weapon, Skins, Skin, PvPArmors, PvPArmor, Spells, Spell>(types);
    addTypes<NPCS, DialogButton>(types);
    addTypes<Values, ManagerValues, MapValues>(types);
}
