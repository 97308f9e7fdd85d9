/*
 * Plays the arena's wave battles and the skulls of fallen players inside the running game. A test
 * writes its save keys first, loads the game and opens the Arena map through enter, then feeds
 * wave results to the battle event through run and compares currencies, tickets and stored keys.
 * The waits matter, because the singletons behind event and arena are used only after loading and
 * the change of map. Several tests restart, quit or kill the game midway to see what the save
 * brings back.
 */
#include "battle/Event/BattleEventManager.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "core/Currencies/Money.h"
#include "core/Currencies/PremiumMoney.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Text.h"
#include "tests/game/GameTest.h"
#include "ui/Map/MapOverlays.h"
#include "ui/Navigation/MenuManager.h"
#include "world/Arena/PVPArena.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class ArenaTest : public GameTest {
protected:
    // The keys have to be stored before loadGame, which reads the save. With armed false no weapon
    // is stored, and a run then does not start.
    void enter(bool armed = true) {
        store("PrivacyView", "1");
        store("rank", "5");
        if (armed) {
            store("weapon0.a=", "1");
            store("actual_weapon=", "0");
        }
        loadGame();
        wait(1);
        MenuManager::instance->goMapMenu("Arena");
        wait(1.5f);
    }

    static BattleEventManager& event() { return *BattleEventManager::instance; }
    static PVPArena& arena() { return *PVPArena::instance; }

    /// Ends one wave after another with those results.
    void decide(std::initializer_list<bool> results) {
        // Three frames let the next wave begin, and two seconds let its ending pass before the
        // following result. A failed ASSERT_TRUE leaves only this function, so the calling test
        // still goes on.
        for (const bool won : results) {
            frames(3);
            ASSERT_TRUE(MonsterCatchManager::isRunning());
            MonsterCatchManager::endHunt(won);
            wait(2);
        }
    }

    void run(std::initializer_list<bool> results) {
        // An empty list starts the event and decides nothing, which is how tests find out whether
        // a start is refused.
        event().show();
        event().startEvent();
        decide(results);
    }

    static std::string tickets() {
        // Saves first, because the count is read from the stored value and not from the event
        // itself.
        event().save();
        return stored("battle-event-tickets");
    }
};

TEST_F(ArenaTest, ARunPaysItsLastWaveAloneAndTheFirstPrizeOnce) {
    enter();
    const BattleEventDifficulty& easy = event().difficulties[0];
    // Uses the first of three tickets. Losing the opening wave brings no lose screen and marks no
    // wave as completed.
    run({false});
    EXPECT_FALSE(event().loseScreen->isActive());
    EXPECT_THAT(easy.waveCompleted, testing::Each(false));

    const int gems = PremiumMoney::get();
    // gems is read once, before both rounds, and the same sum is expected after each of them: the
    // first win pays the last wave's reward and the second adds nothing. The two rounds use up the
    // remaining tickets.
    for (int round = 0; round < 2; ++round) {
        run({true, true, true, true, true, true});
        EXPECT_FALSE(MonsterCatchManager::isRunning());
        EXPECT_EQ(PremiumMoney::get(), gems + easy.rewards.back().value);
    }
    run({});
    frames(3);
    EXPECT_FALSE(MonsterCatchManager::isRunning()) << "the tickets have run out";

    restart();
    frames(2);
    // Six waves were won, yet only the sixth flag is set, since a run counts for the last wave it
    // reached. The difficulty is looked up again because easy was taken before the restart.
    EXPECT_THAT(event().difficulties[0].waveCompleted, ElementsAre(false, false, false, false, false, true));
    EXPECT_FALSE(event().hasTickets());
}

TEST_F(ArenaTest, NoTicketIsSpentWithoutAWeapon) {
    enter(false);
    run({});
    frames(3);
    EXPECT_FALSE(MonsterCatchManager::isRunning());
    EXPECT_FALSE(event().screen->isActive());
    EXPECT_EQ(tickets(), "3");
}

TEST_F(ArenaTest, AVideoThatPaysAfterGivingUpContinuesNothing) {
    enter();
    run({true, false});
    event().showAdContinue();
    event().cancelRetry();
    ads.endVideo(true);
    // Eight frames are more than the three in which decide expects a wave to start, so a battle
    // continued by the late video would be running by now.
    frames(8);
    EXPECT_FALSE(MonsterCatchManager::isRunning());
    EXPECT_EQ(stored("battle-event-wave-completed00"), "1");
}

TEST_F(ArenaTest, QuittingOnTheSecondTryPaysWhatGivingUpWould) {
    enter();
    run({true, false});
    ASSERT_TRUE(event().loseScreen->isActive());
    // Worked out while the second try is still on offer. The reward of the first wave is not yet
    // in the balance, so quitting has to add it.
    const int paid = Money::get() + event().difficulties[0].rewards[0].value;
    quit();
    EXPECT_EQ(stored("battle-event-wave-completed00"), "1");
    EXPECT_EQ(stored("money"), std::to_string(paid));
}

TEST_F(ArenaTest, AGameKilledOnTheSecondTryOffersItAgain) {
    enter();
    run({true, false});
    ASSERT_TRUE(event().loseScreen->isActive());
    wait(1);
    kill();
    // Only what was stored before the kill can bring the lose screen back.
    restart();
    frames(2);
    ASSERT_TRUE(event().loseScreen->isActive());
    EXPECT_TRUE(event().retryButtons->isActive());
    // Read after the restart, so the check below shows that the reward arrives with cancelRetry
    // and was not already paid on loading. One run has cost one ticket, 3 - 1 = 2.
    const int paid = Money::get() + event().difficulties[0].rewards[0].value;
    event().cancelRetry();
    EXPECT_EQ(Money::get(), paid);
    EXPECT_EQ(tickets(), "2");

    // A second try that has been taken is not offered again.
    run({true, false});
    // This time the video pays while the offer still stands, so the battle goes on. After the kill
    // there is no lose screen and no further money, and the second ticket stays spent, 2 - 1 = 1.
    event().showAdContinue();
    ads.endVideo(true);
    frames(3);
    ASSERT_TRUE(MonsterCatchManager::isRunning());
    wait(1);
    kill();
    restart();
    frames(2);
    EXPECT_FALSE(event().loseScreen->isActive());
    EXPECT_EQ(Money::get(), paid);
    EXPECT_EQ(tickets(), "1");
}

TEST_F(ArenaTest, TheDailyTicketsAreTakenOnceAfterADay) {
    enter();
    // Leaves 2 h 5 min 30 s of the day. The text shows 2:5h, so the seconds are dropped and the
    // minutes are not padded with a zero. Taking tickets now leaves the count at 3.
    calendar.advance(21h + 54min + 30s);
    event().showTickets();
    EXPECT_EQ(event().ticketMoreText->text, "Next: 2:5h");
    event().takeTickets();
    EXPECT_EQ(tickets(), "3");

    restart();
    frames(2);
    // Together with the time before the restart this makes 24 h and 30 s, just past a day. The
    // first call adds three tickets and the second, right after it, adds none: 3 + 3 = 6.
    calendar.advance(2h + 6min);
    event().takeTickets();
    event().takeTickets();
    EXPECT_EQ(tickets(), "6");
}

TEST_F(ArenaTest, SixteenSkullsStandInViewUntilTheyFade) {
    enter();
    // Twenty reports leave sixteen labels. Eve0 and Eve15 are both among them, so the later
    // reports do not push out the earlier ones.
    for (int report = 0; report < 20; ++report) {
        arena().playerDeath("Eve" + std::to_string(report), std::nullopt);
        frames(2);
    }
    std::vector<std::string> names;
    for (const PVPSkullUI* label : at("Ui/Menus/Map").findAllBelow<PVPSkullUI>())
        names.push_back(label->text->text);
    ASSERT_EQ(names.size(), 16);
    EXPECT_THAT(names, testing::IsSupersetOf({"Eve0", "Eve15"}));

    wait(31);
    EXPECT_EQ(at("Ui/Menus/Map").findBelow<PVPSkullUI>(), nullptr);
    arena().test();
    // Moves the view far away between two calls of test. One skull is left in the end, so those
    // out of view do not pile up.
    Camera::main()->node().setPosition({500, 500});
    arena().test();
    frames(2);
    EXPECT_EQ(arena().skulls.size(), 1);

    MenuManager::instance->goWorldMenu();
    wait(1.5f);
    // Leaving the map clears the instance, so arena must not be called from here on.
    EXPECT_FALSE(PVPArena::instance);
}

TEST_F(ArenaTest, ASkullShowsTheNameItWasSentAsItStands) {
    // Any client may write the name of the last battle's loser.
    const std::string name = "<color=#00000000>Eve</color>";
    enter();
    arena().playerDeath(name, std::nullopt);
    frames(2);
    // The tag's colour has an alpha of 00, so a name read as markup would be invisible. The plain
    // text has to contain the tags letter for letter.
    EXPECT_EQ(at("Ui/Menus/Map").findBelow<PVPSkullUI>()->text->plainText(), name);
}

TEST_F(ArenaTest, ASkullReplaysItsBattleIfItHasOne) {
    enter();
    run({false});
    arena().test();
    arena().playerDeath("Eve", MonsterCatchManager::getRecord());
    frames(2);
    // The test skull has to come before Eve's. Once her replay runs, isRunning stays true, and the
    // comparison would fail for a skull without a battle that is clicked after it.
    for (const PVPSkull* skull : arena().skulls) {
        skull->node().send("OnClick");
        EXPECT_EQ(MonsterCatchManager::isRunning(), skull->playerName == "Eve");
    }
    EXPECT_TRUE(MonsterCatchManager::instance->replayView->isActive());
}

}  // namespace
