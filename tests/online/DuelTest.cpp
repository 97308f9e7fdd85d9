/*
 * Plays live battles in which the real game is the player "me" and the test acts as the opponent
 * "eve" by writing to a tree in memory. An invitation names a battle, Eve's messages are pushed to
 * the player's list, and the game's replies are read from hers; points, defeats and money show the
 * outcome. A fight runs only once Eve's Start has come. Tests that fight again under the same id
 * first remove the old battle and move the calendar on, past the time for which the player stays
 * locked.
 */
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Records/BattleRecordsManager.h"
#include "core/Currencies/PVPMoney.h"
#include "core/Possessions/Weapons.h"
#include "engine/backend/Window.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "support/Base64.h"
#include "tests/game/GameTest.h"
#include "tests/online/MemoryTree.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/Players/DataCloudItem.h"
#include "ui/Players/PlayerView.h"
#include "ui/Players/PlayersFindScreen.h"
#include "ui/PopUps/AskManager.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/PvP/PvPRankAnimScreen.h"
#include "ui/PvP/PvPScreen.h"

namespace {

using Battle = MonsterCatchManager;
using Live = MultiplayerBattleManager;
using testing::ElementsAre;

class DuelTest : public GameTest {
protected:
    // Saved values and the tree must be ready before the game loads. Later sums start from the 500
    // points and 2 PvP money set here.
    DuelTest() {
        for (const char* flag : {"weapon0.a=", "PrivacyView", "Review"})
            store(flag, "1");
        store("actual_weapon=", "0");
        store("rank", "10");
        store("pvp_money", "2");
        store("uid", "me");
        tree.root = {{"Users", {{"me", {{"name", "Maud"}, {"points", 500}, {"level", 10}}}}},
                     {"BattleRecord", {{"Enable", true}}}};
        loadGame();
        wait(3);
    }
    // The tree and the window are members of this class and go before the base class ends its run,
    // so the game must quit first.
    ~DuelTest() override { quit(); }

    // The players are written before the invitation that points to their battle, so the game finds
    // the battle complete.
    void invite(const std::string& id, int mode) {
        tree.set("Battle/" + id + "/Players/me/name", "Maud");
        tree.set("Battle/" + id + "/Players/eve", {{"name", "Eve"}, {"points", 600}});
        tree.set("Invasion/me", {{"BattleID", id}, {"Mode", mode}});
        frames(6);
    }

    // Writes to the battle named by the field, not to the one last invited to; a test that uses
    // another id must set the field first.
    void tell(const char* type, const std::string& bytes = "") {
        tree.push("Battle/" + battle + "/Players/me/Msg", {{"Type", type}, {"Value", toBase64(bytes)}});
        frames(2);
    }

    static std::string rival(std::string name = "Eve") {
        BattleEntityInfo eve;
        eve.maxHP = 51;
        eve.playerName = std::move(name);
        return eve.serialize();
    }

    void beInvaded() {
        invite(battle, Live::defender);
        tell("Start", rival());
        ASSERT_TRUE(Battle::isRunning());
    }

    /// The types of the messages that the opponent has got.
    std::vector<std::string> sent(const std::string& id) const {
        std::vector<std::string> types;
        for (const Json& message : tree.at("Battle/" + id + "/Players/eve/Msg"))
            types.push_back(message["Type"]);
        return types;
    }

    // One farewell and nothing before it: a declined battle must never have sent a Start.
    void expectDeclined(const std::string& id) const {
        EXPECT_EQ(tree.at("Battle/" + id + "/Finished"), true) << id;
        EXPECT_THAT(sent(id), ElementsAre("OpponentFinish")) << id;
    }

    // A closed message keeps its old text, so the text counts only while the screen is active.
    static std::string message() {
        return MsgManager::instance->screen->isActive() ? MsgManager::instance->text->text : "";
    }
    // A missing entry reads as null, which is not equal to true, so it counts as unlocked.
    bool isLocked() const { return tree.at("Players/me/BattleLocked") == true; }

    MemoryTree tree;
    Window window{{.headless = true}};
    std::string battle = "b1";  ///< The one that `beInvaded` and `tell` are about.
};

TEST_F(DuelTest, APlayerWhoCannotFightDeclinesAndSaysSo) {
    invite("question", Live::challenged);
    // Closing the question without an answer counts as declining.
    AskManager::forceHide();
    expectDeclined("question");
    EXPECT_EQ(tree.at("Invasion/me"), "");

    // Takes the weapon out of the player's hand; it is selected again below so that the hunt can
    // start.
    Weapons::instance->select(-1);
    invite("unarmed", Live::defender);
    expectDeclined("unarmed");
    Weapons::instance->select(0);

    ASSERT_TRUE(Battle::startHunt("Conehog"));
    invite("hunting", Live::defender);
    expectDeclined("hunting");
    // The hunt goes on undisturbed, and the player is shown no message about the invitation.
    EXPECT_TRUE(Battle::isRunning());
    EXPECT_FALSE(Live::isActive());
    EXPECT_EQ(message(), "");
}

TEST_F(DuelTest, AChallengeCalledOffTakesItsQuestionAway) {
    invite("asked", Live::challenged);
    ASSERT_TRUE(AskManager::instance->screen->isActive());
    tree.set("Battle/asked/Finished", true);
    frames(3);
    EXPECT_FALSE(AskManager::instance->screen->isActive());
    EXPECT_FALSE(Live::isActive());
    // A new battle must still be able to start, which shows that the one called off left nothing
    // behind.
    beInvaded();
}

TEST_F(DuelTest, AVisitAndALiveBattleKeepOutOfEachOthersWay) {
    DataHash host;
    host.set("rank", 10);
    host.set("weapon0.a=", 1);
    host.set("actual_weapon=", 0);
    tree.files["users/eve/data.dat"] = host.save();
    ASSERT_FALSE(isLocked());
    MultiplayerSocial::instance->startViewUser({.uid = "eve", .name = "Eve"});
    frames(3);
    ASSERT_TRUE(MultiplayerSocial::isView());
    EXPECT_TRUE(isLocked());
    invite("visiting", Live::defender);
    expectDeclined("visiting");
    EXPECT_FALSE(Live::isActive());
    EXPECT_EQ(message(), "");

    MultiplayerSocial::instance->stopViewUser();
    // The lock is not lifted in the same frame as the visit ends, so a little over a second is
    // allowed.
    wait(1.2f);
    EXPECT_FALSE(isLocked());

    beInvaded();
    // The other way round: during a fight the visit is refused and the fight goes on.
    MultiplayerSocial::instance->startViewUser({.uid = "eve", .name = "Eve"});
    frames(3);
    EXPECT_FALSE(MultiplayerSocial::isView());
    EXPECT_TRUE(Battle::isRunning());
}

TEST_F(DuelTest, AnotherPlayersNameIsShownAsItStands) {
    const std::string name = "<color=#ff0000>Eve</color>";
    // If the tags were taken as markup, they would be missing from the plain text and the search
    // would fail.
    const auto shows = [&](const Text& label) { return label.plainText().find(name) != std::string::npos; };
    tree.set("Users/eve", {{"name", name}, {"points", 600}});
    MenuManager::instance->goPlayersMenu();
    wait(1);
    at("Ui/Menus/Players").findBelow<PlayersFindScreen>()->find(MultiplayerSocial::topPlayers);
    frames(2);
    const auto rows = at("Ui/Menus/Players").findAllBelow<DataCloudItem>();
    EXPECT_EQ(std::ranges::count_if(rows, [&](const DataCloudItem* row) { return shows(*row->nameText); }), 1);

    tree.set("Battle/asked/Players/eve", {{"name", name}});
    tree.set("Invasion/me", {{"BattleID", "asked"}, {"Mode", Live::challenged}});
    frames(6);
    EXPECT_TRUE(shows(*AskManager::instance->text));
    // Answers the open question so that it does not stand in the way of the next invitation.
    AskManager::instance->no();

    invite("b1", Live::defender);
    tell("Start", rival(name));
    const auto cards = Battle::instance->screen->findAllBelow<PlayerView>();
    EXPECT_EQ(std::ranges::count_if(cards, [&](const PlayerView* card) { return shows(*card->nameText); }), 1);
}

TEST_F(DuelTest, NoOtherInvitationDisturbsAFight) {
    beInvaded();
    // The invitation to the running battle, repeated, is passed over without a message; one to
    // another battle is declined with an error.
    tree.set("Invasion/me", {{"BattleID", "b1"}, {"Mode", Live::defender}});
    frames(3);
    EXPECT_EQ(message(), "");
    invite("b2", Live::defender);
    expectDeclined("b2");
    EXPECT_EQ(message(), "Multiplayer Battle Error: Another battle running!");
    wait(1.5f);
    Battle::instance->startAttack(true);
    EXPECT_THAT(sent("b1"), ElementsAre("Start", "Action"));
    const std::string move = tree.at("Battle/b1/Players/eve/Msg").back()["Value"];
    // The player struck the blow, yet it is sent with isSelf false: a move is told from the
    // receiver's point of view.
    EXPECT_FALSE(BattleAction::deserialize(fromBase64(move).value()).value().isSelf);
}

TEST_F(DuelTest, EachSoundMessageCountsOnceAndADecidedFightIsShared) {
    BattleAction blow;
    blow.damage = 30;
    // An unreadable Start is dropped without using up the battle's one Start, so the sound one
    // after it still begins the fight.
    tell("Start", "rubbish");
    tell("Start", rival());
    tell("Action", blow.serialize());
    tell("Action", "rubbish");
    tell("Start", rival());
    invite("b1", Live::defender);
    wait(3);
    // Of all these messages one blow counted: the rubbish, the second Start and the repeated
    // invitation changed nothing.
    EXPECT_EQ(Battle::getRecord().actions.size(), 1);

    // The deciding blow and the winner's farewell arrive together.
    tree.push("Battle/b1/Players/me/Msg", {{"Type", "Action"}, {"Value", toBase64(blow.serialize())}});
    // The push above runs no frames, so both messages are waiting when this call steps the game.
    tell("OpponentFinish");
    wait(4);
    // The loss costs 19 of the 500 points and leaves the money alone.
    EXPECT_EQ(tree.at("Users/me/points"), 481);
    EXPECT_EQ(PVPMoney::get(), 2);
    EXPECT_EQ(tree.at("LastBattle/Player2"), "Maud");
    // Two entries that must be left out of the shared list: a copy marked with version 2, and one
    // whose data cannot be read.
    tree.set("BattleRecord/newer", tree.at("BattleRecord").front());
    tree.set("BattleRecord/newer/version", 2);
    tree.set("BattleRecord/torn/data", "?");
    const auto shared = MultiplayerSocial::instance->getBattleRecords();
    ASSERT_EQ(shared.size(), 1);
    EXPECT_EQ(shared[0].data, BattleRecordsManager::instance->records.at(0).data);

    PvPRankAnimScreen::instance->hide();
    wait(2);
    // The lock outlasts the result screen. Moving the calendar by a minute frees the player once
    // the game next looks.
    EXPECT_TRUE(isLocked());
    calendar.advance(std::chrono::minutes(1));
    wait(1.2f);
    EXPECT_FALSE(isLocked());
}

// An effect lasts only on its caster's side, so the two meters part, and the winner's word decides.
TEST_F(DuelTest, AFightWonAtOneMeterIsLostAtTheOther) {
    BattleAction blow;
    // From the receiver's side this is the player's own blow, and its 60 is more than the 51 that
    // Eve's record gives as her maximum.
    blow.isSelf = true;
    blow.damage = 60;
    EXPECT_FALSE(window.isKeptAwake());
    beInvaded();
    EXPECT_TRUE(window.isKeptAwake());
    tell("Action", blow.serialize());
    wait(4);
    EXPECT_FALSE(window.isKeptAwake()) << "the system's setting again";
    EXPECT_EQ(tree.at("Battle/b1/Players/eve/Msg").back(), Json({{"Type", "OpponentFinish"}, {"Value", "Won"}}));
    // A win brings 35 points: 500 becomes 535. The loss below takes 19 again, which leaves 516.
    EXPECT_EQ(tree.at("Users/me/points"), 535);

    PvPRankAnimScreen::instance->hide();
    calendar.advance(std::chrono::minutes(2));
    tree.remove("Battle");
    beInvaded();
    // No blow has fallen in this fight, so Eve's word alone makes it a loss.
    tree.push("Battle/b1/Players/me/Msg", {{"Type", "OpponentFinish"}, {"Value", "Won"}});
    wait(4);
    EXPECT_EQ(tree.at("Users/me/points"), 516);
    EXPECT_EQ(tree.at("Users/me/defeats"), 1);
    EXPECT_EQ(PVPMoney::get(), 12);
}

// Eve may take her meter to its end before she hears of the player's deciding blow, or after, or not at all. Either way
// the two sides must name the same winner.
TEST_F(DuelTest, TwoSidesThatBothEndTheMeterAgreeOnOneWinner) {
    // Battles whose toss of a tie goes to the player, and to Eve, as she would work it out on her side.
    std::string mine, hers;
    // Tries t0, t1 and so on until both kinds of id are found. For each id the two sides, asking
    // with the names swapped, must get opposite answers, or both would claim the win.
    for (int n = 0; mine.empty() || hers.empty(); ++n) {
        const std::string id = "t" + std::to_string(n);
        ASSERT_NE(Live::winsTie(id, "me", "eve"), Live::winsTie(id, "eve", "me")) << id;
        (Live::winsTie(id, "eve", "me") ? hers : mine) = id;
        ASSERT_LT(n, 20) << "the toss always goes one way";
    }
    BattleAction decisive;
    decisive.isSelf = true;
    decisive.damage = 60;
    // Reads the battle's id when it is called, so it follows the change of battle in the loop
    // below.
    const auto farewells = [&] {
        std::vector<std::string> values;
        for (const Json& message : tree.at("Battle/" + battle + "/Players/eve/Msg"))
            if (message["Type"] == "OpponentFinish")
                values.push_back(message["Value"]);
        return values;
    };
    // When Eve's farewell arrives, measured against the player's blow; never means that she sends
    // none.
    enum When { never, before, after };
    const struct {
        const char* what;
        std::string id;
        bool blow;
        std::string word;  ///< Eve's farewell.
        When when;
        bool won;
        const char* farewell;  ///< The player's.
    } cases[] = {
        {"the player wins alone", "b1", true, "", never, true, "Won"},
        {"Eve leaves while the player waits", "b1", true, "", after, true, "Won"},
        {"Eve leaves a fight that nobody has won", "b1", false, "", before, true, ""},
        {"Eve won first, and then the player's blow lands", "b1", true, "Won", before, false, ""},
        {"both at once, and the toss goes to the player", mine, true, "Won", after, true, "Won"},
        {"both at once, and the toss goes to Eve", hers, true, "Won", after, false, "Won"},
    };
    int victories = 0, defeats = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        battle = c.id;
        calendar.advance(std::chrono::minutes(2));
        tree.remove("Battle");
        beInvaded();
        // Pushed without running a frame, so the game meets the farewell ahead of the blow even
        // though both arrive together.
        if (c.when == before)
            tree.push("Battle/" + battle + "/Players/me/Msg", {{"Type", "OpponentFinish"}, {"Value", c.word}});
        if (c.blow)
            tell("Action", decisive.serialize());
        wait(0.5f);
        if (c.word == "Won" && c.when == before) {
            EXPECT_THAT(farewells(), ElementsAre("")) << "a side that hears of a win first concedes at once";
        }
        // The player has already claimed the win but holds the result open, because Eve may have
        // claimed it too; her word, or the toss, then settles it.
        if (c.when == after) {
            ASSERT_TRUE(Battle::isRunning()) << "the win waits for Eve's word";
            ASSERT_THAT(farewells(), ElementsAre("Won"));
            tree.push("Battle/" + battle + "/Players/me/Msg", {{"Type", "OpponentFinish"}, {"Value", c.word}});
        }
        // When Eve sends no word, the game has to wait until it gives up on her, so these cases
        // get more time.
        wait(c.when == after ? 2.5f : 4.5f);
        ASSERT_FALSE(Battle::isRunning());
        ++(c.won ? victories : defeats);
        // The entry may be missing before the first win, hence the default of 0. The counts run on
        // from case to case and end at 4 wins and 2 defeats.
        EXPECT_EQ(tree.at("Users/me").value("victories", 0), victories);
        EXPECT_EQ(tree.at("Users/me").value("defeats", 0), defeats);
        EXPECT_THAT(farewells(), ElementsAre(c.farewell));
        PvPRankAnimScreen::instance->hide();
    }

    // Quitting while the player's told win waits keeps it.
    calendar.advance(std::chrono::minutes(2));
    tree.remove("Battle");
    beInvaded();
    tell("Action", decisive.serialize());
    wait(0.5f);
    quit();
    // The quit has to book the fifth win itself, because no frame follows in which the wait could
    // end.
    EXPECT_EQ(tree.at("Users/me").value("victories", 0), victories + 1);
    EXPECT_THAT(farewells(), ElementsAre("Won"));
}

TEST_F(DuelTest, ASilentOpponentLosesAndAQuietPlayerKeepsAlive) {
    beInvaded();
    // After 20.5 seconds of silence the fight still runs; 3 seconds later Eve has lost it. The
    // Ignore in the list is what the idle player sent meanwhile to show he is there.
    wait(20.5f);
    EXPECT_TRUE(Battle::isRunning());
    wait(3);
    EXPECT_THAT(sent("b1"), ElementsAre("Start", "Ignore", "OpponentFinish"));
    EXPECT_EQ(tree.at("Battle/b1/Players/eve/Msg").back()["Value"], "") << "won, but short of the meter's end";
    EXPECT_EQ(tree.at("Users/me/points"), 535);
    EXPECT_EQ(PVPMoney::get(), 12);
    // A fight that ended by silence leaves no record to replay.
    EXPECT_TRUE(BattleRecordsManager::instance->records.empty());
}

TEST_F(DuelTest, LosingTheNetworkPausingOrQuittingLosesTheFight) {
    beInvaded();
    tree.reachable = false;
    // An outage of 5.5 seconds is borne, one of 8.5 loses the fight.
    wait(5.5f);
    EXPECT_TRUE(Battle::isRunning());
    wait(3);
    EXPECT_EQ(tree.at("Users/me/defeats"), 1);
    // The 2 held at the start are gone, whereas a fight lost by blows left the money as it was.
    EXPECT_EQ(PVPMoney::get(), 0);
    tree.reachable = true;

    // A battle that waits for its opponent's Start is only called off.
    PvPRankAnimScreen::instance->hide();
    calendar.advance(std::chrono::minutes(2));
    tree.remove("Battle");
    invite("b1", Live::defender);
    ASSERT_TRUE(Live::isActive());
    // Pausing and resuming at once is enough: the pause itself ends the battle, with no frame
    // needed in between.
    stage().setPaused(true);
    stage().setPaused(false);
    EXPECT_FALSE(Live::isActive());
    EXPECT_EQ(tree.at("Battle/b1/Finished"), true);
    tree.remove("Battle");
    beInvaded();
    stage().setPaused(true);
    stage().setPaused(false);
    wait(3);
    EXPECT_FALSE(Battle::isRunning());
    // The battle called off above added no defeat, so this is the second and not the third.
    EXPECT_EQ(tree.at("Users/me/defeats"), 2);

    PvPRankAnimScreen::instance->hide();
    calendar.advance(std::chrono::minutes(2));
    tree.remove("Battle");
    beInvaded();
    // Quitting must book the defeat and still send Eve a farewell before the run is gone.
    quit();
    EXPECT_EQ(tree.at("Users/me/defeats"), 3);
    EXPECT_THAT(sent("b1"), ElementsAre("Start", "OpponentFinish"));
}

TEST_F(DuelTest, TheSearchTakesTheNearestFreePlayer) {
    EXPECT_FALSE(isLocked());
    PvPScreen::instance->show();
    frames(1);
    EXPECT_TRUE(isLocked());
    // Ann has the player's own level but no BattleLocked entry, and so does not count as free; the
    // search runs out without her.
    tree.set("Players/ann", {{"Level", 10}});
    PvPScreen::instance->startInvasion();
    wait(15.2f);
    EXPECT_EQ(message(), "No players available");

    // Seen from level 10, Bob is 4 levels away, Cat and Dan 2 each. The search is expected to
    // settle on Cat.
    for (const auto& [uid, level] : {std::pair("bob", 14), {"cat", 12}, {"dan", 8}})
        tree.set(std::string("Players/") + uid, {{"Level", level}, {"BattleLocked", false}});
    frames(1);
    PvPScreen::instance->startInvasion();
    frames(12);
    EXPECT_EQ(tree.at("Invasion/cat/Mode"), Live::defender);
    MultiplayerSocial::instance->cancelBattle();
    EXPECT_FALSE(Live::isActive());
    EXPECT_EQ(tree.at("Battle").front()["Finished"], true);
}

TEST_F(DuelTest, TheLatestTenRecordsAreKept) {
    // Eleven duels named 0 to 10 are one too many, so 0 drops out and 1 becomes the oldest.
    for (int duel = 0; duel < 11; ++duel) {
        BattleReplay replay;
        replay.monster.playerName = std::to_string(duel);
        BattleRecordsManager::addRecord(replay);
        frames(1);
    }
    restart();
    // Taken after the restart, which builds a new manager with the new run.
    BattleRecordsManager& kept = *BattleRecordsManager::instance;
    ASSERT_EQ(kept.records.size(), 10);
    EXPECT_EQ(kept.records.front().player_B, "1");
    kept.showLocal();
    // The list shows the newest record first, while the records themselves are kept oldest first.
    EXPECT_EQ(kept.contentArea->child(0).find("PlayerB")->get<Text>()->text, "10 lv0");

    // A record that lost its date counts as new; one that lost its replay stays, without it.
    SecurePrefs::instance->deleteKey("b-r3.date");
    SecurePrefs::instance->deleteKey("b-r4");
    kept.load();
    ASSERT_EQ(kept.records.size(), 10);
    EXPECT_TRUE(kept.records[4].data.empty());
    kept.showLocal();
    // Slot 3 held duel 4, as slot 0 holds duel 1. Without its date it counts as the newest and
    // moves to the top of the list.
    EXPECT_EQ(kept.contentArea->child(0).find("PlayerB")->get<Text>()->text, "4 lv0");
}

TEST_F(DuelTest, ADemotionChangesTheShieldAndBringsThreeSwords) {
    PvPRankAnimScreen& result = *PvPRankAnimScreen::instance;
    // The fall from 455 to 440 crosses the step at 450. With 150 points to a step, 440 is two full
    // steps and 140 of the third, which gives the three swords, the III and the 140/150 below.
    result.show(455, 440, 0);
    // Gives the animation time to finish, as the checks look at its final state.
    wait(16);
    EXPECT_EQ(result.shieldImage->sprite, MultiplayerSocial::instance->ranks[0].sprite);
    EXPECT_TRUE(result.swordsImage[2]->node().isActive());
    EXPECT_EQ(result.rankText->text, "III");
    EXPECT_EQ(result.barText->text, "140/150");
}

}  // namespace
