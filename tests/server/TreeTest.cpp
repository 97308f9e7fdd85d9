/*
 * Drives the server through its own protocol and checks the tree of data it keeps: paths, events,
 * conditional writes, crashes, pruning, bad input and limits. Tests write through one peer and
 * observe through the other, through a fresh one or in the store itself. The sync behind
 * `takeEvents` acts as a barrier, so that a list of events can be compared as a whole. The limit
 * tests use the same fixture with a low request rate and few sockets.
 */
#include "server/Clock.h"
#include "tests/server/ServerTest.h"

#include <arpa/inet.h>

#include <future>
#include <thread>

using namespace std::chrono_literals;

using TreeTest = ServerTest;
using testing::ElementsAre;

namespace {

// `below` is relative to the listened path, and empty when the value at that path itself changed,
// as when a followed name is removed.
Json event(const std::string& path, const std::string& below, const Json& value) {
    return {{"event", path}, {"changes", {{below, value}}}};
}

}  // namespace

TEST_F(TreeTest, ChildPathsAreSetReadAndRemoved) {
    const std::string entry = "Players/" + ann.uid;
    const std::int64_t before = unixMillis();
    // "Void" holds nothing but a null, so it must leave no trace in what Bob reads.
    ann.set(entry, {{"Name", "Anna"}, {"Time", JsonTree::serverTimestamp()}, {"Void", {{"a", nullptr}}}});
    ann.set(entry + "/Deep/Down", 1.5);

    const Json seen = bob.read("Players")[ann.uid];
    EXPECT_GE(seen["Time"], before);
    // The server chose the time, so it is copied from the answer; the comparison still proves that
    // there are no further keys.
    EXPECT_EQ(seen, (Json{{"Name", "Anna"}, {"Time", seen["Time"]}, {"Deep", {{"Down", 1.5}}}}));

    // Removing the last child removes its parent as well: "Deep" goes with "Down", and "Players"
    // with its only entry.
    ann.set(entry + "/Deep/Down", nullptr);
    EXPECT_EQ(bob.read(entry + "/Deep"), nullptr);
    EXPECT_EQ(bob.read(entry + "/Name"), "Anna");
    ann.set(entry, nullptr);
    EXPECT_EQ(bob.read("Players"), nullptr);
}

TEST_F(TreeTest, ListenersHearOnlyWhatChanged) {
    const std::string entry = "Players/" + ann.uid;
    ann.set(entry, {{"Name", "Anna"}, {"Level", 1}});
    EXPECT_EQ(bob.listen("Players").size(), 1);
    EXPECT_EQ(bob.listen(entry + "/Name"), "Anna");

    // The whole entry is written, but only the level differs, so the event names just that. The
    // next write changes nothing and causes no event, while the removal reaches both listeners:
    // three events in all.
    ann.set(entry, {{"Name", "Anna"}, {"Level", 2}});
    ann.set(entry + "/Level", 2);
    ann.set(entry, nullptr);
    EXPECT_THAT(bob.takeEvents(), ElementsAre(event("Players", ann.uid + "/Level", 2),
                                              event("Players", ann.uid, nullptr), event(entry + "/Name", "", nullptr)));

    for (const std::string& path : {std::string("Players"), entry + "/Name"})
        bob.ask({{"op", "unlisten"}, {"path", path}});
    ann.set(entry + "/Name", "Back");
    EXPECT_THAT(bob.takeEvents(), ElementsAre());
}

TEST_F(TreeTest, ABattlesMessagesArriveInOrderWithoutBeingAskedFor) {
    constexpr int count = 200;
    startBattle("Battle/b");
    const std::string inbox = "Battle/b/Players/" + bob.uid + "/Msg";
    // What is there before the listening starts comes with the answer to `listen`, and not as an
    // event.
    ann.set(inbox + "/early", message("first"));
    EXPECT_EQ(bob.listen(inbox), (Json{{"early", message("first")}}));

    // All the writes go out before the first answer is read, so order has to hold under a backlog
    // too. With the early message, the inbox ends up with 201 entries.
    for (int i = 0; i < count; ++i)
        ann.send(Peer::writing(inbox + "/m" + std::to_string(i), message(std::to_string(i))));
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(ann.nextAnswer()["status"], 200);
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(bob.nextEvent(), event(inbox, "m" + std::to_string(i), message(std::to_string(i))));
    EXPECT_EQ(bob.read("Battle/b")["Players"][bob.uid]["Msg"].size(), count + 1);
}

TEST_F(TreeTest, RacingTransactionsLoseNoUpdate) {
    constexpr int rounds = 25;
    ann.set("LastBattle", {{"Player2", ""}, {"Replay", ""}, {"Count", 0}});
    const auto increment = [](Peer* peer) {
        for (int done = 0; done < rounds;) {
            const int count = peer->read("LastBattle/Count");
            Json request = Peer::writing("LastBattle/Count", count + 1);
            // `was` makes the write conditional: if the count has changed since it was read, the
            // answer is 409 and the round is tried again. Only a 200 counts as done, so two peers
            // with 25 rounds each must reach exactly 50.
            request["edits"][0]["was"] = count;
            const int status = peer->ask(request)["status"];
            ASSERT_THAT(status, testing::AnyOf(200, 409));
            done += status == 200;
        }
    };
    // Each peer is used by one thread only, as a peer has no locking of its own.
    auto rival = std::async(std::launch::async, increment, &bob);
    increment(&ann);
    rival.get();
    EXPECT_EQ(ann.read("LastBattle/Count"), 2 * rounds);
}

TEST_F(TreeTest, OneOfTwoRacersGetsANickname) {
    for (int round = 0; round < 10; ++round) {
        const std::string suffix = std::to_string(round);
        // "HERO0" and "Hero0" share the lower-case name "hero0", so one write must be refused
        // whichever comes first. Each round takes a new suffix, so that both start with a free
        // name.
        auto rival = std::async(std::launch::async, [&] { return bob.set("Users/" + bob.uid, user("HERO" + suffix)); });
        const int status = ann.set("Users/" + ann.uid, user("Hero" + suffix));
        EXPECT_THAT((std::array{status, rival.get()}), testing::UnorderedElementsAre(200, 403));
    }
}

TEST_F(TreeTest, AKilledServerKeepsEveryAcknowledgedWrite) {
    constexpr int sent = 5000;
    startBattle("Battle/b");
    const std::string inbox = "Battle/b/Players/" + bob.uid + "/Msg";
    // The writes are sent without waiting, so the kill strikes while many are still under way.
    for (int i = 0; i < sent; ++i)
        ann.send(Peer::writing(inbox + "/m" + std::to_string(i), message("")));
    int acknowledged = 0;
    // Answers received before the socket closed are still counted. After them comes null, whose
    // status is not 200, and the loop ends.
    while (ann.nextAnswer()["status"] == 200)
        if (++acknowledged == 100)
            server.stop(SIGKILL);

    server.start();
    // Ann's socket is gone, so this goes over HTTP, which doesn't use it.
    const Json kept = Json::parse(ann.http({"GET", '/' + inbox + ".json"}).body);
    ASSERT_GE(acknowledged, 100);
    // Answers come in the order of the writes, so the acknowledged ones are m0 up to the count.
    // Later messages may be there or not.
    for (int i = 0; i < acknowledged; ++i)
        ASSERT_TRUE(kept.contains("m" + std::to_string(i))) << i;
}

TEST_F(TreeTest, AConnectionOutlivesAReaderThatThrows) {
    const auto database = store.open(server);
    // A statement that is prepared already, which meets the connection as the reader left it.
    const auto version = [&] {
        return database->query("SELECT value FROM records WHERE path = $1", {"MaxBattleVersion"}).at(0).at(0);
    };
    version();
    const auto fail = [](Row&) -> bool { throw std::runtime_error("unreadable"); };
    // The exception leaves the scan at its first row, with the result not read to its end.
    EXPECT_THROW(database->scan("SELECT path FROM records", {}, fail), std::runtime_error);
    EXPECT_EQ(version(), "1");
}

TEST_F(TreeTest, ServersRecoverFromLosingTheirDatabase) {
    if (!store.isShared())
        GTEST_SKIP() << "SQLite has no connection to lose";
    bob.listen("ServerTime");
    // Ends every other session on this test's database and waits up to 60 seconds for each to be
    // gone. Its own session is left out, or the query would end itself.
    store.open(server)->query("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity "
                              "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    // A request that meets the broken connection costs its socket, and the client tries again.
    for (int attempt = 0;; ++attempt) {
        ASSERT_LT(attempt, 5);
        // Each attempt needs a new peer, since a closed socket gives only null answers. Ann's
        // token makes it the same device.
        Peer again(server.url);
        if (again.ask({{"op", "auth"}, {"token", ann.token}})["status"] == 200 &&
            again.set("ServerTime", JsonTree::serverTimestamp()) == 200)
            break;
    }
    // Bob began to listen before the loss, and must still hear of a write made after it.
    EXPECT_EQ(bob.nextEvent()["event"], "ServerTime");
}

TEST_F(TreeTest, BadInputGetsAnErrorAndChangesNothing) {
    const std::string entry = "Players/" + ann.uid;
    // The first edit is valid and the second is the one on trial. If edits were applied one by
    // one, LastBattle would exist at the end.
    const auto write = [](const std::string& path, const std::string& value) {
        return R"({"id":1,"op":"write","edits":[{"path":"LastBattle","value":{"Player2":"","Replay":""}},{"path":")" +
               path + R"(","value":)" + value + "}]}";
    };
    // Malformed or invalid input gets 400 and oversized input 413. The 2000 characters are too
    // long for the value, while in the last case the value alone already fills the largest
    // message.
    const std::pair<std::string, int> cases[] = {
        {"{", 400},
        {"[]", 400},
        {std::string(100000, '['), 400},
        {R"({"id":1,"op":"dance"})", 400},
        {R"({"id":1,"op":"read","path":7})", 400},
        {R"({"id":1,"op":"write","edits":[3]})", 400},
        {write(entry + "/../x", "1"), 400},
        {write(entry + "/a/a/a/a/a/a/a/a/a", "1"), 400},
        {write(entry, R"({"a/b":1})"), 400},
        {write(entry + "/List", "[1]"), 400},
        {write(entry + "/Time", "1.5"), 400},
        {write("Users/" + ann.uid, user("abc").dump()), 400},
        {write("Users/" + ann.uid, user("Anna\n").dump()), 400},
        {write("Users/" + ann.uid, R"({"name":"Anna","low_name":"other"})"), 400},
        {write("BattleRecord/r", R"({"data":"","day":99999999})"), 400},
        {write(entry + "/Name", Json(std::string(2000, 'x')).dump()), 413},
        {write(entry + "/Name", Json(std::string(Wire::maxMessageBytes, 'x')).dump()), 413},
    };
    for (const auto& [line, status] : cases) {
        // One connection serves all the cases, so no error may close it: a closed one would give
        // null instead of a status.
        ann.sendLine(line);
        const Json answer = ann.nextAnswer();
        EXPECT_EQ(answer["status"], status) << line.substr(0, 200);
        EXPECT_NE(answer["error"], "");
    }
    for (const char* node : {"LastBattle", "Players", "Users"})
        EXPECT_EQ(ann.read(node), nullptr);
}

TEST_F(TreeTest, AStalledListenerIsCutOffWhileOthersPlayOn) {
    startBattle("Battle/b");
    const std::string inbox = "Battle/b/Players/" + bob.uid + "/Msg";
    bob.listen(inbox);
    bob.setStalled(true);
    // Well past what the server holds for one client, and what the system buffers.
    for (int i = 0; i < 100; ++i) {
        // The numbering gives 3000 different keys with 15000 characters each, about 45 MB in all.
        Json edits;
        for (int j = 0; j < 30; ++j)
            edits.push_back(
                {{"path", inbox + "/m" + std::to_string(i * 30 + j)}, {"value", message(std::string(15000, 'm'))}});
        // Ann's writes must go on succeeding, however far Bob falls behind.
        ASSERT_EQ(ann.ask({{"op", "write"}, {"edits", edits}})["status"], 200);
    }
    // A turn on Bob's server, so that it has announced them all.
    Peer(otherUrl).read("ServerTime");
    bob.setStalled(false);
    // Once he reads again, Bob gets what was still buffered and then the end of the socket, so his
    // sync is never answered.
    EXPECT_EQ(bob.ask({{"op", "sync"}}), nullptr);
}

TEST_F(TreeTest, TheLastBattleReachesItsFollowersAtMostOnceASecond) {
    constexpr int count = 20;
    bob.listen("LastBattle");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(ann.set("LastBattle", {{"Player2", "p" + std::to_string(i)}, {"Replay", std::string(1000, 'r')}}),
                  200);
    // The time is taken before the sleep, which only gives the last held-back change time to
    // arrive. If the writes took 0.4 seconds, one event at once and one later make 2, within the
    // limit of 2.4.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(1500ms);
    const std::deque<Json> events = bob.takeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_LE(events.size(), seconds + 2);
    // Battles in between may be skipped, but the last one, "p19", must arrive.
    EXPECT_EQ(events.back()["changes"]["Player2"], "p" + std::to_string(count - 1));
}

TEST_F(TreeTest, WhatIsOldIsPruned) {
    startBattle("Battle/old");
    startBattle("Battle/old2");
    ann.set("Battle/old/Players/" + bob.uid + "/Msg/m", message(""));
    ann.set("BattleRecord/old", {{"data", ""}, {"day", 1}});
    ann.http({"POST", "/reports", R"([{"kind":"crash"},{"kind":"analytics"}])"});
    const auto database = store.open(server);
    // Moves the expiry and the crash report into the distant past. The pattern matches
    // "Battle/old" and "BattleRecord/old", but not "Battle/old2".
    database->runScript("UPDATE records SET expires = 1 WHERE path LIKE '%/old' AND expires IS NOT NULL;"
                        "UPDATE reports SET received = 1 WHERE kind = 'crash'");

    // A status of 0 means that the server ended by itself with exit code 0, and was not killed by
    // the signal.
    EXPECT_EQ(server.stop(SIGTERM), 0);
    server.start();
    // Ann's socket ended with the old process, so a new peer asks. What is left in the list was
    // not written by this test.
    EXPECT_EQ(Peer(server.url).read("BattleRecord"), (Json{{"Enable", true}}));
    EXPECT_THAT(database->query("SELECT path FROM records WHERE list = 'Battle'"),
                ElementsAre(ElementsAre("Battle/old2")));
    EXPECT_THAT(database->query("SELECT kind FROM reports"), ElementsAre(ElementsAre("analytics")));
}

struct LimitsTest : ServerTest {
    LimitsTest() : ServerTest({"--request-rate", "2", "--sockets-per-address", "3"}) {}
};

TEST_F(LimitsTest, FloodsAreCutOff) {
    constexpr int flood = 2000;
    for (int i = 0; i < flood; ++i)
        ann.send({{"op", "sync"}});
    int answered = 0;
    // The loop ends with the null of a closed socket. Should all 2000 be answered, the assertion
    // fails instead.
    while (!ann.nextAnswer().is_null())
        ASSERT_LT(++answered, flood);
    // The flood came from Ann, and Bob must not suffer for it.
    EXPECT_EQ(bob.read("MaxBattleVersion"), 1);
    // The server sees the socket end a moment after its last answer.
    EXPECT_ANY_THROW(for (int i = 0; i < 4; ++i) Peer(server.url).read("ServerTime"));
}

TEST_F(LimitsTest, ARefusedRequestPaysForWhatItRead) {
    startBattle("Battle/b");
    for (const char* key : {"m", "n"})
        ASSERT_EQ(ann.set("Battle/b/Players/" + bob.uid + "/Msg/" + key, message(std::string(16000, 'x'))), 200);
    // The battle is never `false`, so each guess gets 409 and nothing is written, but the server
    // has to read the battle to find that out.
    Json guess = Peer::writing("Battle/b", true);
    guess["edits"][0]["was"] = false;
    // Bob could pay for 50 such messages, but not for reading the battle as often.
    int refused = 0;
    // Any answer but 409 ends the loop, including the null of a closed socket. More than 10 shows
    // that Bob isn't cut off at once, and fewer than 40 that the reading is charged to him.
    while (refused < 40 && bob.ask(guess)["status"] == 409)
        ++refused;
    EXPECT_GT(refused, 10);
    EXPECT_LT(refused, 40);
}

TEST_F(LimitsTest, SilentConnectionsCountAsTheAddresssOwn) {
    const ServerAddress address = ServerAddress::parse(server.url);
    std::vector<int> silent;
    // These sockets connect but never send a byte, and still use up the three that the address may
    // have.
    for (int i = 0; i < 3; ++i) {
        silent.push_back(socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in to{AF_INET, htons(std::stoi(address.port)), {inet_addr(address.host.c_str())}, {}};
        ASSERT_EQ(connect(silent.back(), reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    }
    // Status 0 stands for a request that got no HTTP answer at all.
    EXPECT_EQ(Peer(server.url).http({"GET", "/health"}).status, 0);
    for (const int connection : silent)
        close(connection);
    int status = 0;
    // The server notices the closed sockets a little later, so the request is repeated for about a
    // second.
    for (int i = 0; i < 50 && status != 200; ++i) {
        std::this_thread::sleep_for(20ms);
        status = Peer(server.url).http({"GET", "/health"}).status;
    }
    EXPECT_EQ(status, 200);
}

TEST_F(LimitsTest, AnAddressHasFewSocketsAndRequests) {
    // The deque keeps the peers alive, so their sockets stay open and go on counting. It also
    // never moves them, which matters because a peer's client is built on its own event loop.
    std::deque<Peer> crowd;
    EXPECT_ANY_THROW(for (int i = 0; i < 4; ++i) crowd.emplace_back(server.url).read("ServerTime"));
    // Reading the whole list is refused while a single entry is still served.
    EXPECT_EQ(ann.http({"GET", "/Users/.json"}).status, 429);
    EXPECT_EQ(ann.http({"GET", "/Users/someone.json"}).status, 200);
    int status = 200;
    // Signs in until the first refusal, which has to come within 100 requests. The health check
    // must be answered even after that.
    for (int i = 0; i < 100 && status == 200; ++i)
        status = ann.http({"POST", "/sign-in"}).status;
    EXPECT_EQ(status, 429);
    EXPECT_EQ(ann.http({"GET", "/health"}).status, 200);
}
