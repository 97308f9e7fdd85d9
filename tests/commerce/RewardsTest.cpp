/*
 * Plays through the ways to win or buy extras: the wheel, the roulette, sales, rewarded videos and
 * the daily calendar. The fixture's tests write saved values, load the game, act through the
 * screens' instances and then read balances or saved values, while the plain tests check the
 * drawing, slot, parsing and claiming rules without a game. Several tests pause, quit or restart
 * halfway, since a prize must be neither lost nor paid twice.
 */
#include "battle/Event/BattleEventManager.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "commerce/Calendar/DailyRewardItem.h"
#include "commerce/Calendar/DailyRewardManager.h"
#include "commerce/Merchant/TreeVideosManager.h"
#include "commerce/Offers/OffScreen.h"
#include "commerce/Wheel/RouletteScreen.h"
#include "commerce/Wheel/Wheel.h"
#include "core/Currencies/Money.h"
#include "core/Currencies/PVPMoney.h"
#include "core/Currencies/PremiumMoney.h"
#include "core/Possessions/Skins.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "tests/game/GameTest.h"
#include "ui/PopUps/RewardScreen.h"

#include <set>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class RewardsTest : public GameTest {
protected:
    // The balances checked below start from 1000 coins and 100 gems. A test that needs others has
    // to store them before begin() loads the game.
    RewardsTest() {
        store("PrivacyView", "1");
        store("money", "1000");
        store("p_money", "100");
    }

    void begin() {
        loadGame();
        wait(1);
    }

    /// Leaves that slot the only one to be won in a period that has just begun.
    static void storeLastSlot(int slot) {
        // The reset lies a day ahead, so loading does not start a new period and refill the
        // prizes.
        store("wheel_resetDate", std::to_string((DateTime::now() + TimeSpan::fromDays(1)).toBinary()));
        store("wheel_prizesCount", "1");
        store("wheel_prizes_0", std::to_string(slot));
    }

    void spinAndTake() {
        Wheel::instance->show();
        Wheel::instance->Spin(Wheel::gemSpin);
        wait(20.1f);
        Wheel::instance->Spin(Wheel::gemSpin);  // The wheel stands still, but its prize has yet to show.
        wait(0.5f);
        RewardScreen::instance->hide();
    }

    /// A roll costs 100 coins, and slot n pays 1000 + n.
    static void showRoulette() {
        std::vector<MissionRewardAttr> rewards;
        for (int slot = 0; slot < rouletteSlots; ++slot)
            rewards.push_back({.value = 1000 + slot});
        RouletteScreen::show({}, rewards, 100);
    }

    void watch(VideoLadder& ladder, bool toTheEnd = true) {
        ladder.watchVideo();
        ads.endVideo(toTheEnd);
        // Five frames outlast the four that the answer to a video may take.
        frames(5);
    }
};

TEST(WheelDrawTest, TheJackpotIsDrawnHalfAsOftenUnlessItIsTheLast) {
    Random random(1);
    int jackpots = 0;
    // The jackpot is one slot of four and is kept half the time, so it takes an eighth of 8000
    // draws. Giving it half a weight instead would make that a seventh, about 1143, which is
    // outside the tolerance.
    for (int draw = 0; draw < 8000; ++draw)
        jackpots += drawWheelSlot({0, 3, 5, 9}, 0.5f, random) == 0;
    EXPECT_NEAR(jackpots, 1000, 100);
    EXPECT_EQ(drawWheelSlot({0}, 0, random), 0);
}

TEST_F(RewardsTest, TheWheelStopsOnItsPrizeAndAnOwnedSkinPaysGems) {
    storeLastSlot(0);
    begin();
    spinAndTake();
    EXPECT_NEAR(std::remainder(Wheel::instance->infos[0].spot->node().worldRotation(), 360.f), 0, 0.1f);
    EXPECT_TRUE(Skins::instance->get(4).available);
    EXPECT_FALSE(Skins::instance->get(4).hidden);
    Wheel::instance->Spin(Wheel::gemSpin);  // Nothing is left to win.
    EXPECT_EQ(PremiumMoney::get(), 95);

    quit();
    storeLastSlot(0);
    // Marks the slot as not won, while the skin stays owned. The spin takes 5 of the 95 gems left,
    // and the prize pays 30 in place of the skin.
    store("wheel_infos_0", "0");
    begin();
    spinAndTake();
    EXPECT_EQ(PremiumMoney::get(), 90 + 30);
}

TEST_F(RewardsTest, ThePrizesStandUprightWhileTheWheelTurns) {
    begin();
    Wheel::instance->show();
    Wheel::instance->Spin(Wheel::gemSpin);
    for (const float seconds : {0.f, 1.5f, 4.f}) {
        wait(seconds);
        // On a wheel standing at zero the pictures would be upright anyway, so slot 5 first has to
        // be seen tilted.
        EXPECT_GT(std::abs(std::remainder(Wheel::instance->infos[5].spot->node().worldRotation(), 360.f)), 1)
            << seconds;
        for (const WheelItemInfo& info : Wheel::instance->infos)
            EXPECT_NEAR(std::remainder(info.spot->node().find("Picture")->worldRotation(), 360.f), 0, 0.1f)
                << info.spot->node().name << " after " << seconds << " s";
    }
}

TEST_F(RewardsTest, AGemSpinNeedsTheGemsAndASpinLeft) {
    store("wheel_currentSpinAmount", "0");
    storeLastSlot(1);
    begin();
    Wheel::instance->Spin(Wheel::gemSpin);
    EXPECT_EQ(PremiumMoney::get(), 100);

    quit();
    // 25 hours go past the stored reset, so the next load brings a new period with 2 spins and 12
    // prizes. With 4 gems, one short of the price, the spin is refused and both counts stay whole.
    calendar.advance(25h);
    store("p_money", "4");
    begin();
    Wheel::instance->Spin(Wheel::gemSpin);
    quit();
    EXPECT_EQ(stored("wheel_currentSpinAmount"), "2");
    EXPECT_EQ(stored("wheel_prizesCount"), "12");
}

TEST_F(RewardsTest, LeavingDuringASpinGrantsItsPrizeOnce) {
    for (const bool pausesFirst : {false, true}) {
        store("money", "0");
        // The first pass of the loop wins this slot, so it has to be marked as not won again for
        // the second.
        store("wheel_infos_1", "0");
        storeLastSlot(1);
        begin();
        Wheel::instance->Spin(Wheel::gemSpin);
        if (pausesFirst) {
            stage().setPaused(true);
            // Pausing pays the prize at once, before the wheel stops. The wait below lets the spin
            // run out, to show that it pays nothing more.
            EXPECT_EQ(stored("money"), "1000");
            stage().setPaused(false);
            wait(21);
            RewardScreen::instance->hide();
        }
        quit();
        EXPECT_EQ(stored("money"), "1000");
        EXPECT_EQ(stored("wheel_prizesCount"), "0");
    }
}

TEST(RouletteSlotTest, EveryAngleNamesOneOfSixteenSlots) {
    // A slot spans 22.5 degrees of negative rotation, its first edge included: -22.5 is already
    // slot 1, and -1125 is three turns and 45 degrees, so slot 2. A hair above 0 belongs to slot
    // 15, although as a float it wraps to a full 360, which would divide to 16.
    const std::pair<float, int> cases[] = {{0, 0},        {-22.4f, 0}, {-22.5f, 1}, {-337.5f, 15},
                                           {-359.9f, 15}, {-360, 0},   {1e-6f, 15}, {-1125, 2}};
    for (const auto& [rotation, slot] : cases)
        EXPECT_EQ(rouletteSlotAt(rotation), slot) << rotation;
}

TEST_F(RewardsTest, ARollCannotBeClosedAndIsPaidOnQuitting) {
    begin();
    showRoulette();
    RouletteScreen::r->buy();
    wait(1);
    // Neither a second buy() nor hide() has an effect during the roll, so just one fee of 100 is
    // gone.
    RouletteScreen::r->buy();
    RouletteScreen::r->hide();
    EXPECT_TRUE(RouletteScreen::r->screen->isActive());
    EXPECT_EQ(Money::get(), 900);
    quit();
    // 900 coins and a prize of 1000 to 1015 make 1900 to 1915, so the hundreds are 19 whichever
    // slot is won.
    EXPECT_EQ(std::stoi(stored("money")) / 100, 19);
}

TEST_F(RewardsTest, TheRouletteCanStopOnEverySlotAndPaysTheOneUnderThePointer) {
    begin();
    std::set<int> slots;
    for (int roll = 0; roll < 200 && slots.size() < rouletteSlots; ++roll) {
        const int before = Money::get();
        showRoulette();
        RouletteScreen::r->buy();
        // Pausing settles the roll and pays it at once, which spares the wait for the wheel in up
        // to 200 rolls.
        stage().setPaused(true);
        stage().setPaused(false);
        // A roll changes the balance by -100 + 1000 + n, so taking off 900 leaves the slot n.
        const int slot = Money::get() - before - 900;
        const Node& wedge = at("Ui/Screens/Rewards/Roulette/Dialog/Stand/Face").child(slot);
        // The pointer may be anywhere in the wedge, up to 11.25 degrees from its middle, and the
        // rest allows for rounding.
        EXPECT_NEAR(std::remainder(wedge.worldRotation(), 360.f), 0, 11.3f);
        slots.insert(slot);
    }
    EXPECT_EQ(slots.size(), rouletteSlots);
}

TEST(SaleTest, ADefinitionIsReadWholeOrNotAtAll) {
    // Keys are read in either case, spaces do not matter, commas and semicolons both separate, and
    // the unknown key is passed over. An off of 0 is allowed, but 1 spoils the whole definition.
    const auto sale = Sale::parse("3; ITEM=Castle3, Off = 0.25; note=x, item=BaitRare,off=0;");
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->days, 3);
    EXPECT_THAT(sale->itemName, ElementsAre("Castle3", "BaitRare"));
    EXPECT_THAT(sale->offPercent, ElementsAre(0.25f, 0.f));
    for (const char* spoilt : {"", "week; item=A, off=0.5", "0; item=A, off=0.5", "7; item=A, off=1",
                               "7; item=A, off=-0.1", "7; item=A, off=half", "7; item, off=0.5"})
        EXPECT_FALSE(Sale::parse(spoilt)) << spoilt;
}

TEST_F(RewardsTest, ASpoiltSaleGivesWayToTheDefault) {
    begin();
    OffScreen::instance->OffItens = "7; item=Castle8, off=50";
    OffScreen::instance->show();
    ASSERT_EQ(OffScreen::instance->content->childCount(), 1);
    EXPECT_EQ(OffScreen::instance->content->child(0).name, "Castle3");
}

TEST_F(RewardsTest, ASaleLastsAsLongAsItsDefinitionSays) {
    cloud.values = {{"sale", {"3; item=BaitRare, off=0.25"}}};
    begin();
    OffScreen::instance->show();
    frames(5);
    // A little of the first day has passed, so only 2 whole days of the 3 are left.
    EXPECT_EQ(OffScreen::instance->text->text, "Sale: 2 Days");
    EXPECT_EQ(OffScreen::instance->content->child(0).name, "BaitRare");
}

TEST_F(RewardsTest, ALadderKeepsItsRungAcrossARestartButNotItsCooldown) {
    begin();
    watch(*TreeVideosManager::instance, false);
    EXPECT_EQ(TreeVideosManager::instance->stage, 0);
    // A rung without rewards still counts as climbed, but opens no reward screen.
    TreeVideosManager::instance->stages[0].rewards.clear();
    watch(*TreeVideosManager::instance);
    EXPECT_FALSE(RewardScreen::instance->screen->isActive());

    restart();
    wait(1);
    EXPECT_TRUE(TreeVideosScreen::instance->togles[0]->isOn);
    for (int video = 0; video < 3; ++video)
        watch(*TreeVideosManager::instance);
    EXPECT_TRUE(TreeVideosManager::instance->isCooldown());
    EXPECT_EQ(PremiumMoney::get(), 106);

    restart();
    wait(1);
    EXPECT_EQ(TreeVideosManager::instance->stage, 0);
}

TEST(CalendarRulesTest, EntriesThatCannotBeReadAreSkipped) {
    const auto days = parseDailyRewards("Gems=5, xp=ten, a=1=2, coins = 100,, Potion=2");
    ASSERT_EQ(days.size(), 3u);
    EXPECT_TRUE(days[0].reward.coin);
    EXPECT_EQ(days[1].reward.value, 100);
    EXPECT_EQ(days[2].reward.itemName, "Potion");
    EXPECT_EQ(days[2].reward.itens, 2);
}

TEST(CalendarRulesTest, OnlyTheCurrentDayIsReady) {
    using enum ClaimState;
    // Days count from 1 and indexes from 0, so on day 2 index 1 is ready and index 0 is lost
    // unless it was claimed. On day 0 nothing is ready, and index 30 stays locked even on day 40.
    const struct {
        int currentDay, index;
        ClaimState stored, expected;
    } cases[] = {{0, 0, LOCKED, LOCKED},   {2, 0, LOCKED, LOST},     {2, 1, LOCKED, READY},  {2, 2, LOCKED, LOCKED},
                 {2, 0, CLAIMED, CLAIMED}, {2, 1, CLAIMED, CLAIMED}, {40, 29, LOCKED, LOST}, {40, 30, LOCKED, LOCKED}};
    for (const auto& [currentDay, index, stored, expected] : cases)
        EXPECT_EQ(claimStateOn(currentDay, index, stored), expected) << currentDay << ' ' << index;
}

TEST_F(RewardsTest, ADayOfPvPCoinsPaysThemOnceAfterARestart) {
    begin();
    DailyRewardManager::instance->rewards = "pvpcoins=7";
    DailyRewardManager::instance->show();
    DailyRewardManager::instance->take();
    // Read after the first take(), so that only the next day's pay is compared. The second run
    // asks for the same day again and must add nothing.
    const int before = PVPMoney::get();
    calendar.advance(24h);
    for (int run = 0; run < 2; ++run) {
        restart();
        wait(1);
        DailyRewardManager::instance->show();
        DailyRewardManager::instance->take();
        EXPECT_EQ(PVPMoney::get(), before + 7);
    }
    EXPECT_EQ(Money::get(), 1000);
}

TEST_F(RewardsTest, OnAVisitNothingIsSpentOrWonAndTheEntriesAreAway) {
    store("weapon0.a=", "1");
    store("actual_weapon=", "0");
    begin();
    calendar.advance(24h);
    restart();
    wait(1);
    MultiplayerSocial::instance->viewUser.emplace();
    Wheel::instance->show();
    Wheel::instance->Spin(Wheel::gemSpin);
    DailyRewardManager::instance->show();
    DailyRewardManager::instance->take();
    TreeVideosScreen::instance->show();
    BattleEventManager::instance->show();
    BattleEventManager::instance->startEvent();
    frames(3);
    for (const Node* screen : {Wheel::instance->screen.get(), DailyRewardManager::instance->screen.get(),
                               TreeVideosScreen::instance->screen.get(), BattleEventManager::instance->screen.get()})
        EXPECT_FALSE(screen->isActive()) << screen->name;
    EXPECT_FALSE(MonsterCatchManager::isRunning());
    EXPECT_FALSE(at("Ui/Hud/Buttons/Calendar").isActive());
    EXPECT_EQ(PremiumMoney::get(), 100);

    MultiplayerSocial::instance->viewUser.reset();
    frames(2);
    EXPECT_TRUE(at("Ui/Hud/Buttons/Calendar").isActive());
    // The day's reward can still be taken, which shows that the visit held it back above and did
    // not use it up.
    DailyRewardManager::instance->show();
    DailyRewardManager::instance->take();
    EXPECT_TRUE(RewardScreen::instance->screen->isActive());
}

}  // namespace
