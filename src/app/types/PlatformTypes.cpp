/*
 * Adds the achievement and leaderboard rows and the honours, sign-in, ad and purchase components
 * to the table received from addAllTypes, which keeps ownership of it.
 */
#include "app/types/Types.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "platform/screens/AdCard.h"
#include "platform/screens/HonoursScreen.h"
#include "platform/screens/PurchaseSheet.h"
#include "platform/screens/SignInSheet.h"

void addPlatformTypes(ComponentTypes& types) {
    addTypes<AchievementRow, HonoursScreen, LeaderboardRow, SignInSheet>(types);
    addTypes<AdCard>(types);
    addTypes<PurchaseSheet>(types);
}
