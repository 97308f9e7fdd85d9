/*
 * Drives shops, rewarded videos, offers and promotions through the running game, and judges them
 * by what the fake ad, purchase and page services recorded. A test first prepares saved values,
 * settings or cloud values, then calls begin(), which loads the game from them. After that it
 * raises a platform event and lets frames pass, because answers and grants arrive on later frames
 * rather than inside the call. Save contents are compared as text, which proves that a grant
 * reached storage and not just memory.
 */
#include "commerce/Ads/AdsManager.h"
#include "commerce/Ads/FreeCoinManager.h"
#include "commerce/Social/CrossAppManager.h"
#include "commerce/Social/SubscribeManager.h"
#include "commerce/StarterPack/StarterPackScreen.h"
#include "commerce/Store/ShopController.h"
#include "core/Currencies/Money.h"
#include "core/Currencies/PremiumMoney.h"
#include "core/Possessions/Weapons.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/ads/HouseAds.h"
#include "tests/game/GameTest.h"
#include "ui/PopUps/AskManager.h"
#include "ui/PopUps/MsgManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StoreTest : public GameTest {
protected:
    // Both values go into the save before loadGame() reads it. The gem balance of 0 lets later
    // checks name exact totals, such as 25 after a pack of 25.
    void begin() {
        store("PrivacyView", "1");
        store("p_money", "0");
        loadGame();
        wait(1);
    }

    // Appends each answer instead of keeping the last one, so ElementsAre also catches a callback
    // that runs twice. The callback holds this and must not outlive the fixture.
    AdsManager::Answer note() {
        return [this](bool watched) { answers.push_back(watched); };
    }

    static void beginVisit() { MultiplayerSocial::instance->viewUser.emplace(); }
    static void endVisit() { MultiplayerSocial::instance->viewUser.reset(); }

    std::vector<bool> answers;
};

TEST_F(StoreTest, ARewardCountsUntilTheThirdFrameAfterTheClose) {
    begin();
    // The video closes first and the reward event follows 0, 2 or 3 frames later. Up to 2 frames
    // late it still pays; at 3 the answer has already been given as false, and the late event must
    // not add a second one.
    for (const auto& [framesLate, pays] : {std::pair(0, true), {2, true}, {3, false}}) {
        answers.clear();
        AdsManager::Show(AdType::Rewarded, note());
        frames(1);
        EXPECT_EQ(Mixer::current().listenerVolume, 0);
        ads.endVideo(false);
        frames(framesLate);
        ads.raise(AdType::Rewarded, AdEvent::Rewarded);
        frames(5);
        EXPECT_THAT(answers, ElementsAre(pays)) << framesLate;
        EXPECT_EQ(Mixer::current().listenerVolume, 1);
    }
}

TEST_F(StoreTest, AHousePosterFallsDueAWhileAfterTheGameFirstAsksForIt) {
    load("- {name: Nothing}");
    HouseAds house;
    house.initialize("", {AdType::Interstitial});
    house.load(AdType::Interstitial);
    const float gap = settings.number("secondsBetweenAds");
    wait(gap + 10);  // Loaded at the start, and never asked for during the tutorial.
    EXPECT_FALSE(house.isReady(AdType::Interstitial));
    // The wait runs from the first isReady() call, not from load(). At gap - 5 seconds after that
    // call the poster is not due; 10 more make gap + 5, and it is.
    wait(gap - 5);
    EXPECT_FALSE(house.isReady(AdType::Interstitial));
    wait(10);
    EXPECT_TRUE(house.isReady(AdType::Interstitial));
}

TEST_F(StoreTest, AnAnswerMayAskForAnotherVideo) {
    begin();
    // The second Show() runs inside the first video's answer, so whatever ends the first video
    // must not clear the request just made. The empty answers and the muted sound further down
    // show that the second video is still on.
    AdsManager::Show(AdType::Rewarded, [&](bool) { AdsManager::Show(AdType::Rewarded, note()); });
    ads.endVideo(true);
    frames(10);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Mixer::current().listenerVolume, 0);
    ads.endVideo(true);
    frames(10);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Mixer::current().listenerVolume, 1);
}

TEST_F(StoreTest, NothingStartsDuringAVisitAndWhatArrivesWaitsForTheReturn) {
    begin();
    AdsManager::Show(AdType::Rewarded, note());
    beginVisit();
    ads.endVideo(true);
    purchases.report("25_gems");
    wait(1);
    // A request made during the visit is refused at once with false, while the answer of the video
    // that ended earlier is still held back. That is why false comes before true in the final
    // list.
    AdsManager::Show(AdType::Rewarded, note());
    ShopController::BuyProductID("25_gems");
    EXPECT_EQ(ads.shown.size(), 1);
    EXPECT_THAT(purchases.asked, IsEmpty());
    EXPECT_THAT(purchases.completed, IsEmpty());
    EXPECT_THAT(answers, ElementsAre(false));

    endVisit();
    // Back home, the held answer and the held purchase are both delivered without a new request,
    // and the 25 gems are already in the save.
    frames(2);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(purchases.completed, ElementsAre("25_gems"));
    EXPECT_EQ(stored("p_money"), "25");
}

TEST_F(StoreTest, AWholeBundleIsSavedBeforeItIsCompleteEvenIfItArrivesAsTheGameStarts) {
    begin();
    restart();
    // Runs at the moment the purchase is marked complete. Weapon and gems must be there by then,
    // since a purchase completed before its save could be lost if the game were killed in between.
    purchases.onComplete = [] {
        EXPECT_TRUE(Weapons::instance->get("MagmaBlade")->available);
        EXPECT_EQ(stored("p_money"), "250");
    };
    purchases.report("prince_pack");
    wait(1);
    EXPECT_THAT(purchases.completed, ElementsAre("prince_pack"));
    EXPECT_FALSE(ShopController::getBundle("prince_pack")->canShow());
}

TEST_F(StoreTest, NoPartOfAPurchaseIsGrantedUntilAllOfItFits) {
    begin();
    Money::m->setMoney(0);
    // Leaves room for 1499 gems, one too few for the pack. The coins alone would fit, yet they are
    // withheld too, and the purchase stays uncompleted so that it can be granted later.
    PremiumMoney::p->setMoney(PremiumMoney::p->max - 1499);
    purchases.report("1500_gems1000000_money");
    wait(1);
    EXPECT_TRUE(MsgManager::instance->screen->isActive());
    EXPECT_EQ(Money::get(), 0);
    EXPECT_THAT(purchases.completed, IsEmpty());

    // Removing one gem makes exactly 1500 fit. The waiting purchase then goes through by itself
    // within two frames and ends at the maximum.
    PremiumMoney::remove(1, "Test");
    frames(2);
    EXPECT_EQ(Money::get(), 1'000'000);
    EXPECT_EQ(PremiumMoney::get(), PremiumMoney::p->max);
    EXPECT_EQ(purchases.completed.size(), 1);
}

TEST_F(StoreTest, TheStoreIsTriedThreeTimes) {
    for (const auto& [failures, works] : {std::pair(2, true), {3, false}}) {
        // Each round needs a new start of the game, and the failure count has to be in place
        // before it. Two failures leave the third try to succeed; three use up every try and no
        // price is known.
        quit();
        purchases.failuresLeft = failures;
        begin();
        EXPECT_EQ(ShopController::getPrice("25_gems") == "$1", works);
    }
}

TEST_F(StoreTest, AnOfferEndsTheOthersAndNeverReturnsOnceOver) {
    begin();
    StarterPackScreen& offer = *StarterPackScreen::instance;
    EXPECT_TRUE(ShopController::getBundle("starter_pack")->isRunning());
    offer.show("prince_pack");
    // Showing a second offer does not replace the one already open, so buy() asks for prince_pack.
    offer.show("starter_pack");
    offer.buy();
    EXPECT_THAT(purchases.asked, ElementsAre("prince_pack"));

    restart();
    EXPECT_FALSE(ShopController::getBundle("starter_pack")->canShow());
    // The purchase was asked for but never reported, so prince_pack is still running after the
    // restart. Two days later its time is over and king_pack may be shown.
    EXPECT_TRUE(ShopController::getBundle("prince_pack")->isRunning());
    calendar.advance(std::chrono::days(2));
    EXPECT_FALSE(ShopController::getBundle("prince_pack")->canShow());
    EXPECT_TRUE(ShopController::getBundle("king_pack")->canShow());
}

TEST_F(StoreTest, TheSpecialAmountOfFreeGemsIsPaidOnce) {
    cloud.values = {{"rewarded_video_special", {"5"}}};
    begin();
    // The first video pays the special 5 gems and the second pays 1, which gives totals of 5 and
    // then 6.
    for (const int total : {5, 6}) {
        FreeCoinManager::f->press();
        ads.endVideo(true);
        frames(4);
        EXPECT_EQ(PremiumMoney::get(), total);
    }
}

TEST_F(StoreTest, PagesAndPromotionsWithAnAddressTakeTurns) {
    settings.set("newsPage", "https://example.org/news");
    settings.set("secondPromotionPage", "https://example.org/game");
    begin();
    EXPECT_EQ(SubscribeManager::subscribeID("HouseBanner"), 0);
    EXPECT_EQ(SubscribeManager::subscribeID("CrystalBall"), -1);

    // With both intervals at 0 each side is due at once, so what keeps the promotion hidden is
    // that the news button has its turn.
    SubscribeManager::instance->interval = CrossAppManager::f->interval = 0;
    frames(2);
    EXPECT_TRUE(at("Ui/Hud/Buttons/FollowNews").isActive());
    EXPECT_FALSE(CrossAppManager::f->isShow());
    SubscribeManager::subscribe(0);
    // Asking twice queues two questions, and both get a yes, but the page must open once.
    SubscribeManager::subscribe(0);
    AskManager::instance->yes();
    AskManager::instance->yes();
    EXPECT_THAT(openedPages, ElementsAre("https://example.org/news"));

    frames(2);
    EXPECT_TRUE(at("Ui/Hud/Buttons/SecondPromotion").isActive());
    // Pressing the promotion uses it up: it is recorded under its index 1 and does not come back
    // two frames later.
    CrossAppManager::f->press();
    frames(2);
    EXPECT_FALSE(CrossAppManager::f->isShow());
    EXPECT_EQ(stored("CrossApp1"), "1");
}

}  // namespace
