/*
 * Checks the server's access rules by sending requests as four peers and comparing the status
 * codes. Ann and Bob share a battle, Eve is signed in but has no part in it, and the stranger has
 * no sign-in at all. Throughout the tables, 401 answers a peer without a valid sign-in and 403 one
 * that is signed in but not allowed. The requests go to a running server, so an accepted write
 * changes what later requests meet.
 */
#include "server/Clock.h"
#include "tests/server/ServerTest.h"

/// Ann has started a battle against Bob. Eve is signed in too, and the stranger is not.
struct AccessTest : ServerTest {
    AccessTest() {
        eve.signIn();
        startBattle("Battle/b");
    }

    // The base class is built first, so `server.url` is ready here, and both peers exist before
    // the constructor body signs Eve in.
    Peer eve{server.url};
    Peer stranger{server.url};
};

TEST_F(AccessTest, WhoMayRead) {
    const std::tuple<Peer&, std::string, int> cases[] = {
        {stranger, "Users", 200},
        {stranger, "Players/" + ann.uid, 200},
        {stranger, "ServerTime", 200},
        {stranger, "MaxBattleVersion", 200},
        {stranger, "BattleRecord/Enable", 200},
        {stranger, "LastBattle", 200},
        {stranger, "Battle/b", 401},
        {stranger, "Invasion/" + ann.uid, 401},
        {ann, "Battle/b", 200},
        {bob, "Battle/b/Players/" + bob.uid + "/Msg", 200},
        {ann, "Invasion/" + ann.uid, 200},
        {ann, "Invasion/" + bob.uid, 403},
        {ann, "Invasion", 403},
        {ann, "Battle", 403},
        {ann, "Elsewhere", 403},
        {eve, "Battle/b", 403},
        {eve, "Battle/b/Players/" + bob.uid + "/Msg/m", 403},
        {eve, "Battle/future", 403},
    };
    // Reading once, listening and plain HTTP must agree on every path, or one would be a way round
    // the others. `Battle/future` is refused to Eve as well, so she cannot start listening before
    // a battle begins.
    for (const auto& [peer, path, status] : cases) {
        EXPECT_EQ(peer.ask({{"op", "read"}, {"path", path}})["status"], status) << path;
        EXPECT_EQ(peer.ask({{"op", "listen"}, {"path", path}})["status"], status) << path;
        EXPECT_EQ(peer.http({"GET", '/' + path + ".json"}).status, status) << path;
    }
    // Eve's attempts to listen to this battle were all refused, so a change in it must bring her
    // no event.
    ann.set("Battle/b/Finished", true);
    EXPECT_TRUE(eve.takeEvents().empty());
}

// The two `Time` rows sit a minute either side of 1800 minutes. At 1799 Bob may not remove Ann's
// entry; at 1801 he may, though still only as a whole and not field by field. The minute to spare
// keeps the first row valid while the test runs.
TEST_F(AccessTest, WhoMayWrite) {
    // Stands for the server's own clock: Ann may write this to `ServerTime`, but not a number of
    // her choosing such as 5.
    const Json stamp = JsonTree::serverTimestamp();
    const Json player = {{"name", "Someone"}, {"points", 0}};
    // Ann may send the same record twice, so a repeated upload succeeds, while Bob can neither
    // change nor delete it.
    const Json record = {{"data", "AA=="}, {"day", 700000}};
    // Names battle `b`, so Ann may put it before Bob or herself but not before Eve, who does not
    // play in it. Clearing it with an empty string is left to the one invited: Ann is refused on
    // Bob's, and Bob succeeds.
    const Json invitation = {{"BattleID", "b"}, {"Mode", 1}};
    // A message goes into the box of the player it is meant for. Bob may add one to Ann's box,
    // even after the finish, but may not rewrite it, write to his own box or replace that box as a
    // whole.
    const std::string toAnn = "Battle/b/Players/" + ann.uid + "/Msg/";
    const std::string toBob = "Battle/b/Players/" + bob.uid + "/Msg/";
    // In order: some rows set the scene for those after them.
    const std::tuple<Peer&, std::string, Json, int> cases[] = {
        {stranger, "ServerTime", stamp, 401},
        {stranger, "Battle/new/Timestamp", stamp, 401},
        {ann, "ServerTime", stamp, 200},
        {ann, "ServerTime", 5, 403},
        {ann, "MaxBattleVersion", 9, 403},
        {ann, "Elsewhere", 1, 403},

        {ann, "Users/" + ann.uid, user("Anna"), 200},
        {bob, "Users/" + ann.uid + "/points", 5, 403},
        {bob, "Users/" + ann.uid, nullptr, 403},
        {bob, "Users", nullptr, 403},

        {ann, "Players/" + ann.uid + "/Time", unixMillis() - 1799 * 60000, 200},
        {bob, "Players/" + ann.uid, nullptr, 403},
        {ann, "Players/" + ann.uid + "/Time", unixMillis() - 1801 * 60000, 200},
        {bob, "Players/" + ann.uid + "/BattleLocked", false, 403},
        {bob, "Players/" + ann.uid, nullptr, 200},

        {ann, "BattleRecord/r", record, 200},
        {ann, "BattleRecord/r", record, 200},
        {bob, "BattleRecord/r/data", "", 403},
        {bob, "BattleRecord/r", nullptr, 403},
        {bob, "BattleRecord/Enable", false, 403},

        {eve, "Battle/b/Finished", true, 403},
        {eve, "Battle/b/Players/" + eve.uid, player, 403},
        {eve, toBob + "m", message(""), 403},
        {ann, "Battle/b/Players/" + eve.uid, player, 403},
        {ann, "Battle/b/Players/" + bob.uid, nullptr, 403},
        {bob, "Battle/b/Players/" + ann.uid + "/points", 0, 403},
        {ann, "Battle/b/" + bob.uid + "/Accept", 1, 403},
        {bob, "Battle/b/" + bob.uid + "/Accept", 1, 200},
        {bob, "Battle/b/Finished", true, 200},
        {ann, "Battle/b/Finished", nullptr, 403},
        {ann, "Battle/b", nullptr, 403},
        {bob, toAnn + "m", message("after the finish"), 200},
        {bob, toAnn + "m", message("rewritten"), 403},
        {bob, toBob + "m", message("to himself"), 403},
        {bob, "Battle/b/Players/" + bob.uid + "/Msg", {{"m", message("smuggled")}}, 403},
        {bob, "Battle/b/Players/" + eve.uid + "/Msg/m", message(""), 403},

        {ann, "Invasion/" + bob.uid, invitation, 200},
        {ann, "Invasion/" + ann.uid, invitation, 200},
        {ann, "Invasion/" + eve.uid, invitation, 403},
        {eve, "Invasion/" + bob.uid, invitation, 403},
        {ann, "Invasion/" + bob.uid, "", 403},
        {bob, "Invasion/" + bob.uid, "", 200},

        {eve, "Battle/e/Players/" + ann.uid, player, 200},
        {eve, "Battle/e/Players/" + bob.uid, player, 403},
        {eve, "Invasion/" + ann.uid, {{"BattleID", "e"}, {"Mode", 3}}, 403},
    };
    for (const auto& [peer, path, value, status] : cases)
        EXPECT_EQ(peer.set(path, value), status) << path << " = " << value;
}

TEST_F(AccessTest, AConditionRevealsNothingPrivate) {
    for (const int guess : {1, 2}) {
        Json request = Peer::writing("Battle/b/Players/" + ann.uid + "/points", guess);
        // Makes the edit conditional on the current value. At most one of the two guesses can be
        // right, and if the condition were tested before the permission, a different status would
        // give the points away.
        request["edits"][0]["was"] = guess;
        EXPECT_EQ(eve.ask(request)["status"], 403);
    }
}

TEST_F(AccessTest, WhoMayCall) {
    Peer forger(server.url);
    // Never signed in, so the invented token has to earn the same 401 as none.
    forger.token = "made-up";
    // Ann's own file: she and Bob are both signed in, but Bob may only read it. The oversized
    // bodies below are one byte past their limits, and the escaped slash is refused even under
    // Ann's own folder.
    const std::string file = "/files/users/" + ann.uid + "/data.dat";
    const std::tuple<Peer&, HttpRequest, int> cases[] = {
        {stranger, {"GET", "/remote-values"}, 200},
        {stranger, {"POST", "/reports", R"([{"kind":"crash"}])"}, 200},
        {stranger, {"POST", "/reports", R"([{"kind":"gossip"}])"}, 400},
        {stranger, {"POST", "/reports", std::string(Wire::maxReportBytes + 1, ' ')}, 413},
        {stranger, {"GET", "/.json"}, 401},
        {stranger, {"GET", "/Battle/.json?orderBy=%22day%22"}, 401},
        {stranger, {"GET", "/nowhere"}, 404},
        {stranger, {"GET", file}, 401},
        {stranger, {"PUT", file}, 401},
        {forger, {"GET", file}, 401},
        {bob, {"GET", file}, 200},
        {bob, {"PUT", file}, 403},
        {ann, {"PUT", "/files/users/" + ann.uid + "/..%2Fserver.sqlite"}, 400},
        {ann, {"PUT", file, std::string(Wire::maxFileBytes + 1, 'x')}, 413},
        {ann, {"GET", "/games/save"}, 401},
        {ann, {"PUT", "/games/achievements/noble"}, 401},
    };
    for (const auto& [peer, request, status] : cases)
        EXPECT_EQ(peer.http(request).status, status) << request.method << ' ' << request.target;
    // Has to come last, since the failed sign-in also ends the one Ann had: her next write gets
    // 401, as a stranger's would.
    EXPECT_EQ(ann.ask({{"op", "auth"}, {"token", "made-up"}})["status"], 401);
    EXPECT_EQ(ann.set("Battle/b/Finished", true), 401);
}
