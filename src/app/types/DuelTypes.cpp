/*
 * Adds the components for matches between players to the caller's table: records, the battle
 * itself, ranks and the waiting room. The arena's PVP types are not among them; addArenaTypes()
 * adds those.
 */
#include "app/types/Types.h"
#include "battle/Records/BattleRecordsManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Battle/MultiplayerBattleLock.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "ui/Item/BattleRecordItem.h"
#include "ui/Players/MultiplayerWaitRoomScreen.h"
#include "ui/PvP/PvPRankAnimScreen.h"
#include "ui/PvP/PvPRankView.h"
#include "ui/PvP/PvPScreen.h"
#include "ui/Views/BarView.h"

void addDuelTypes(ComponentTypes& types) {
    addTypes<BattleRecordsManager>(types);
    addTypes<MultiplayerBattleLock>(types);
    addTypes<MultiplayerBattleManager>(types);
    addTypes<PvPRankAnimScreen>(types);
    addTypes<PvPRankView>(types);
    addTypes<PvPScreen>(types);
    addTypes<MultiplayerWaitRoomScreen>(types);
}
