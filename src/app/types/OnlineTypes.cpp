/*
 * Adds the component classes for accounts, saved data and finding players to the table that
 * addAllTypes hands over. MultiplayerSocial is among them, which BattleEventManager asks whether
 * the player is on a visit.
 */
#include "app/types/Types.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/GameServices/SaveLoadScreenManager.h"
#include "online/GameServices/SocialController.h"
#include "ui/Players/DataCloudItem.h"
#include "ui/Players/PlayerCreateScreen.h"
#include "ui/Players/PlayersFindScreen.h"
#include "ui/PvP/PvPRankView.h"

void addOnlineTypes(ComponentTypes& types) {
    addTypes<MultiplayerSocial>(types);
    addTypes<SaveLoadScreenManager, AnimState>(types);
    addTypes<SocialController>(types);
    addTypes<DataCloudItem>(types);
    addTypes<PlayerCreateScreen>(types);
    addTypes<PlayersFindScreen>(types);
}
