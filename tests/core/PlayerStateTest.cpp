/*
 * Follows the player's clock, coins, gems, stars and spell points from the save into play and
 * back. Values are stored before load() to test how they are read, and changed afterwards to test
 * limits, milestones and what gets written at once. Several checks read the save without letting a
 * frame pass, which shows that the write happened inside the call itself. The last test pins the
 * short texts for amounts and durations.
 */
#include "commerce/Tutorial/TutorialManager.h"
#include "core/App/Globals.h"
#include "core/Currencies/Money.h"
#include "core/Currencies/PremiumMoney.h"
#include "core/Missions/MissionRewardAttr.h"
#include "core/Progress/Player.h"
#include "core/Progress/Stars.h"
#include "core/Progress/TimeSystem.h"
#include "core/Services/Analytics.h"
#include "tests/game/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using PlayerStateTest = GameTest;

TEST_F(PlayerStateTest, TheClockWrapsAtMidnightAndStandsStillInABattle) {
    store("time", "23.99");
    load();
    TimeSystem::t->speed = 1;
    // Thirty frames are half a second, worth half an hour at speed 1: 23.99 becomes 24.49, which
    // wraps to 0.49 on day 1.
    frames(30);
    EXPECT_NEAR(TimeSystem::getTime(), 0.49, 0.01);
    EXPECT_EQ(TimeSystem::getDay(), 1);
    EXPECT_GT(Lighting::current().night, 0.8);

    const float hour = TimeSystem::getTime();
    stage().time.scale = 0;
    frames(30);
    EXPECT_EQ(TimeSystem::getTime(), hour);
}

TEST_F(PlayerStateTest, ACurrencyRefusesWhatWouldLeaveItsRangeAndSavesGemsAtOnce) {
    load();
    // The balance is 2000, so this sum would overflow and is refused outright, not clamped. Taking
    // 2001 is refused too, while taking exactly 2000 is allowed and leaves 0.
    Money::add(INT_MAX);
    Money::remove(2001, nullptr, "Bed");
    EXPECT_EQ(Money::get(), 2000);
    EXPECT_FALSE(Money::canAdd(INT_MAX));
    Money::remove(2000, nullptr, "Bed");
    EXPECT_EQ(Money::get(), 0);

    PremiumMoney::add(9996);
    PremiumMoney::add(2);
    // No frame has passed since the second add, so the gems were saved by the call.
    EXPECT_EQ(stored("p_money"), "9998");
    frames(1);
    EXPECT_FALSE(Analytics::valid());
}

TEST_F(PlayerStateTest, AMilestoneIsReportedOnce) {
    load();
    for (int round = 0; round < 2; ++round) {
        // Reaches 10000 from 2000 in both rounds, but the second time must not report it again.
        // The space after the number in the expected text keeps longer numbers from matching.
        Money::add(8000);
        frames(1);
        Money::remove(8000, nullptr, "Bed");
        frames(1);
    }
    EXPECT_THAT(cloud.analytics, Contains(HasSubstr("Money_Reached item_name=10000 ")).Times(1));
}

TEST_F(PlayerStateTest, StoredValuesOutOfRangeFallBack) {
    for (const char* key : {"rank", "p_money", "player-affinity", "time"})
        store(key, "12000");
    // Stars stored as a decimal are read as tenths and cut: 12.34 becomes 123.
    store("stars", "12.34");
    load();
    EXPECT_EQ(Stars::instance->rank, 1);
    EXPECT_EQ(Stars::instance->stars, 123);
    EXPECT_EQ(PremiumMoney::get(), 0);
    EXPECT_EQ(Player::instance->affinity, Element::None);
    EXPECT_NEAR(TimeSystem::getTime(), 6, 0.01);
    EXPECT_THAT(cloud.crashes, Contains("Inconsistent data, coins count out of range!"));
}

TEST_F(PlayerStateTest, OneGainPassesManyRanksAndItsSaveHoldsTheirSpellPoints) {
    load();
    Stars& stars = *Stars::instance;
    int needed = 0;
    for (int rank = 1; rank < 25; ++rank)
        needed += stars.getRank(rank).maxStars;
    // Exactly enough for ranks 1 to 24 plus 10, so one reward must climb to rank 25 and keep 10
    // stars. The spell points of all those ranks are in the same save.
    MissionRewardAttr{.stars = needed + 10}.process();
    EXPECT_EQ(stored("rank"), "25");
    EXPECT_EQ(stored("stars-int"), "10");
    EXPECT_EQ(stored("player-spell-points"), "45");
    frames(2);
    EXPECT_EQ(Player::instance->spellPoints, 45);
    EXPECT_THAT(cloud.analytics, Not(Contains(HasSubstr("Earn_XP"))));

    // Added to the 10 stars held, this would pass the largest int; the result must stop at the top
    // rank with a full bar.
    stars.addStars(INT_MAX, "Test", false);
    EXPECT_EQ(stars.rank, stars.topRank);
    EXPECT_EQ(stars.getPercent(), 1);
}

TEST_F(PlayerStateTest, AnUnfinishedTutorialBeginsFromAnEmptySave) {
    store("Tutorial", "0");
    store("money", "5");
    load("- {name: Tutorial, TutorialManager: {}}");
    // The stored 5 coins are gone and the starting 2000 are back.
    EXPECT_EQ(Money::get(), 2000);
    Money::add(1);
    restart();
    // A tutorial without steps counts as finished and is saved so, which is why the second start
    // wipes nothing.
    EXPECT_EQ(Money::get(), 2001);
}

TEST_F(PlayerStateTest, FinishingTheTutorialWaitsForTheDisk) {
    // Otherwise a kill before the next write would leave the tutorial unfinished, and the next launch would wipe all.
    class Disk : public Preferences {
    public:
        std::vector<bool> writes;  ///< Whether each one waited.

    private:
        bool store(const Keys& /*changed*/, Durability durability) override {
            writes.push_back(durability == Durability::PowerCut);
            return true;
        }
    } disk;
    load("- {name: Tutorial, TutorialManager: {}}");
    // Forgets the writes made while loading, so that the list holds what finishing the tutorial
    // causes: one write, and a waiting one.
    disk.writes.clear();
    TutorialManager::t->Yes();
    EXPECT_THAT(disk.writes, ElementsAre(true));
    // The disk is local and is destroyed before the fixture, so the game has to end, with its last
    // saves, while the disk still exists.
    quit();
}

TEST(Formats, OfCoinsAndSpans) {
    const std::pair<int, const char*> coins[] = {{0, "0"},     {999, "999"},     {1500, "1.5K"},
                                                 {2000, "2K"}, {12500, "12.5K"}, {1'234'567, "1.23M"}};
    for (const auto& [amount, text] : coins)
        EXPECT_EQ(Money::getFormatedPlus(amount, false), text);
    // A unit takes over just above its boundary: exactly 24 hours is still "24h" and 3600 seconds
    // "60min". Remainders are cut, so 27 hours give "1d", and minutes after the colon are not
    // padded: 7500 seconds are "2:5h".
    const std::pair<int, const char*> spans[] = {{97200, "1d"},   {86400, "24h"}, {7500, "2:5h"}, {7200, "2h"},
                                                 {3600, "60min"}, {90, "1min"},   {59, "59s"}};
    for (const auto& [seconds, text] : spans)
        EXPECT_EQ(Globals::formatTime(TimeSpan::fromSeconds(seconds)), text);
}
