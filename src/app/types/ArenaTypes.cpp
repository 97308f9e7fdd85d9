/*
 * Adds the arena's components and BattleEventManager to the table that the caller passes in; the
 * TileObject and Reward headers are included, but nothing by those names is added here.
 */
#include "app/types/Types.h"
#include "battle/Event/BattleEventManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/Item/LockedView.h"
#include "ui/Item/MoneyView.h"
#include "ui/Item/RewardRows.h"
#include "ui/Map/MapOverlays.h"
#include "ui/PopUps/Reward.h"
#include "world/Arena/PVPArena.h"
#include "world/TileSystem/TileObject.h"

void addArenaTypes(ComponentTypes& types) {
    addTypes<BattleEventManager>(types);
    addTypes<PVPArena, PVPSkull, PVPKing, PVPSkullUI>(types);
}
