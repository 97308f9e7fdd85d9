/*
 * Checks which analytics calls still get through while another player's world is being visited, by
 * comparing everything the fake cloud received.
 */
#include "core/Services/Analytics.h"

#include "online/Account/MultiplayerSocial.h"
#include "services/startup/FirebaseInitializer.h"
#include "tests/engine/StageTest.h"
#include "tests/services/FakeCloud.h"

using testing::ElementsAre;

using AnalyticsTest = StageTest;

TEST_F(AnalyticsTest, AVisitSilencesEventsButNotPurchasesOrTheCrashLog) {
    FakeCloud cloud;
    Orrindale::Firebase::FirebaseInitializer::RuntimeInitialize();
    cloud.answerCheck();
    Analytics::logSpentGems("Bed", 3);

    // Giving viewUser a value is what makes it a visit.
    stage.addKept<MultiplayerSocial>("Account").viewUser.emplace();
    Analytics::logEarnCoins(5);
    Analytics::LogException("oops");
    Analytics::LogInAppPurchase({"gems"});
    // The list is exact, so the missing entry for the 5 earned coins proves that the event was
    // dropped.
    EXPECT_THAT(cloud.analytics, ElementsAre("spend_virtual_currency virtual_currency_name=Gems value=3 item_name=Bed",
                                             "iap product_id=gems"));
    EXPECT_THAT(cloud.crashes, ElementsAre("oops"));
}
