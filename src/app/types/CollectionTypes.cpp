/*
 * Adds the components that list and detail monsters, spells, weapons and armour to the caller's
 * table. MonsterView and WeaponView are included here but added by addBattleTypes().
 */
#include "app/types/Types.h"
#include "commerce/Market/StockManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Item/ArmorItem.h"
#include "ui/Item/MoneyView.h"
#include "ui/Item/WeaponItem.h"
#include "ui/Monsters/DiscoveryCount.h"
#include "ui/Monsters/MonsterInfoScreen.h"
#include "ui/Monsters/MonsterItem.h"
#include "ui/Monsters/MonsterView.h"
#include "ui/Spells/SlotItem.h"
#include "ui/Spells/SpellInfoView.h"
#include "ui/Spells/SpellItem.h"
#include "ui/Spells/SpellsScreen.h"
#include "ui/Weapons/WeaponInfoScreen.h"
#include "ui/Weapons/WeaponSelectItem.h"
#include "ui/Weapons/WeaponView.h"

void addCollectionTypes(ComponentTypes& types) {
    addTypes<MonsterItem, DiscoveryCount>(types);
    addTypes<MonsterInfoScreen, MonsterInfoItem>(types);
    addTypes<SpellsScreen, SpellsButton, SpellItem, SpellInfoView, SlotItem>(types);
    addTypes<WeaponItem, WeaponSelectItem, ArmorItem>(types);
    addTypes<WeaponInfoScreen, WeaponSkillView>(types);
    // StockManager is declared under commerce, yet it is added here and not in addCommerceTypes().
    addTypes<StockManager>(types);
}
