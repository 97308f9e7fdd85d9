/*
 * Runs the game's client services against a spawned server process, while a second peer, driven by
 * hand, changes the same data from the other side. The fixture starts the server, signs the peer
 * in, builds a backend on a temporary folder and signs in anonymously, so its tests begin with two
 * identities. Tests start a call, pump the backend and the game's frames until a condition holds,
 * and then assert. The last test needs no server and checks decoding alone.
 */
#include "platform/client/Decode.h"
#include "platform/client/ServerBackend.h"
#include "platform/cloud/AnalyticsService.h"
#include "platform/cloud/RemoteValues.h"
#include "platform/online/FileStore.h"
#include "platform/online/GameServices.h"
#include "platform/online/Reachability.h"
#include "platform/online/RealtimeDatabase.h"
#include "platform/online/RestReads.h"
#include "platform/online/SignIn.h"
#include "support/Calendar.h"
#include "support/Files.h"
#include "tests/engine/StageTest.h"
#include "tests/server/Peer.h"
#include "tests/server/TestStore.h"

#include <thread>

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The game's clients against a real server, with Bob as the other player.
class ClientTest : public StageTest {
protected:
    // The members are built by now, so the server already listens when Bob signs in. The backend
    // has to exist before the anonymous sign-in, whose answer becomes `uid`.
    ClientTest() {
        bob.signIn();
        launch(folder);
        uid = await(SignIn::current().signInAnonymously()).value;
    }

    static RealtimeDatabase& database() { return RealtimeDatabase::current(); }

    // Ends the running backend before the next is built, so that two never use one folder at a
    // time. The same folder again acts as a restart that finds its stored data; another folder
    // acts as a new device.
    void launch(const TemporaryFolder& dataFolder) {
        backend.reset();
        backend.emplace(ServerAddress::parse(server.url), dataFolder.path);
    }

    // The condition is checked before the first turn, so one that holds already costs no frame.
    // The deadline turns a lost answer into a failed test instead of a hanging one.
    void playUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("it never happened");
            // Leaves the server and the other threads a moment to work between turns.
            std::this_thread::sleep_for(1ms);
            backend->deliver();
            frames(1);
        }
    }

    // Plays on until the answer is there, and returns a copy, since `call` is often a temporary
    // that ends with the caller's statement.
    template <class T>
    Answer<T> await(const Pending<T>& call) {
        playUntil([&] { return call.hasArrived(); });
        return *call;
    }

    void awaitReachable(bool reachable) {
        playUntil([&] { return Reachability::current().isReachable() == reachable; });
    }

    // Members are built in this order and destroyed in reverse: the store gives the server its
    // options and the server gives Bob its address. The backend comes after both the server and
    // the folder, so it ends while they still exist.
    Calendar calendar;
    TestStore store;
    ServerProcess server{store.with({})};
    Peer bob{server.url};
    TemporaryFolder folder;
    std::optional<ServerBackend> backend;
    std::string uid;
};

// The same listener has to live through a cut on the client's side and then a killed server,
// without missing or repeating a child.
TEST_F(ClientTest, EachChildArrivesOnceAcrossOutages) {
    database().set("Battle/b/Players", {{uid, {{"name", "Anna"}}}, {bob.uid, {{"name", "Bobby"}}}});
    const std::string inbox = "Battle/b/Players/" + uid + "/Msg";
    std::vector<std::string> heard;
    const Subscription messages =
        database().onChildAdded(inbox, [&](const Answer<Snapshot>& child) { heard.push_back(child.value.key()); });
    ASSERT_TRUE(await(database().read("Battle/b")).value.hasChildren());
    const Json message = {{"Type", "Ignore"}, {"Value", ""}};
    bob.set(inbox + "/a", message);
    playUntil([&] { return heard.size() == 1; });

    backend->setNetwork(false);
    awaitReachable(false);
    // Bob has a connection of his own, so these writes land while the client is offline. After the
    // reconnect it must hear "b" and "c", but not "a" again; a repeat would spoil the final list
    // of keys.
    bob.set(inbox + "/b", message);
    bob.set(inbox + "/c", message);
    EXPECT_FALSE(RestReads::current().get("MaxBattleVersion.json").ok());
    backend->setNetwork(true);
    playUntil([&] { return heard.size() == 3; });

    // The kill ends Bob's socket too, so from here on only his uid is used.
    server.stop(SIGKILL);
    awaitReachable(false);
    server.start();
    const std::string outbox = "Battle/b/Players/" + bob.uid + "/Msg";
    // The pushes don't wait for the client to be reachable again, so they may have to be kept
    // until it is.
    for (const char* value : {"1", "2", "3"})
        database().push(outbox, {{"Type", "Action"}, {"Value", value}});
    std::string sent;
    // The values are joined in the order the children come back, so a lost, repeated or reordered
    // push would change "123".
    for (const Snapshot& child : await(database().read(outbox)).value.children())
        sent += child.child("Value").text().value();
    EXPECT_EQ(sent, "123");
    EXPECT_THAT(heard, ElementsAre("a", "b", "c"));
}

TEST_F(ClientTest, ValueListenersHearEachValueUntilTheyEnd) {
    const std::string level = "Players/" + bob.uid + "/Level";
    std::vector<Snapshot> early;
    std::vector<Snapshot> late;
    Subscription first = database().onValue(level, [&](const auto& news) { early.push_back(news.value); });
    // The first call comes although nothing is stored yet; it carries a snapshot that does not
    // exist.
    playUntil([&] { return early.size() == 1; });
    bob.set(level, 1);
    playUntil([&] { return early.size() == 2; });
    // A listener that joins later starts with the current value, 1, without waiting for a change.
    const Subscription second = database().onValue(level, [&](const auto& news) { late.push_back(news.value); });
    playUntil([&] { return late.size() == 1; });
    first.reset();
    bob.set(level, 2);
    // Once the second listener has heard the 2, the first would have had its chance as well, so
    // its size of 2 shows that the reset ended it.
    playUntil([&] { return late.size() == 2; });

    ASSERT_EQ(early.size(), 2);
    EXPECT_FALSE(early[0].exists());
    EXPECT_EQ(early[1].integer(), 1);
    EXPECT_EQ(late[0].integer(), 1);
    EXPECT_EQ(late[1].integer(), 2);

    // A refused listener is told so through the status of its answer, and not left in silence.
    std::optional<Wire::Status> refusal;
    const Subscription spy =
        database().onValue("Invasion/" + bob.uid, [&](const auto& news) { refusal = news.status; });
    playUntil([&] { return refusal.has_value(); });
    EXPECT_EQ(refusal, Wire::Status::Forbidden);
}

TEST_F(ClientTest, ATransactionRunsAgainWhenItsTargetChanged) {
    // Runs once without a listener on the target and once with one, because a followed value may
    // already be known to the client.
    for (const bool isFollowed : {false, true}) {
        const Subscription following = isFollowed ? database().onValue("Players", [](const auto&) {}) : nullptr;
        bob.set("Players/" + bob.uid, {{"Time", 1}});
        int runs = 0;
        // The first run sees Time 1 and erases Bob, who then writes a new Time before the result
        // is sent. That outdates the first run, so a second one starts from the new data, finds a
        // Time other than 1 and keeps him. Hence two runs, and two players at the end.
        const auto logIn = [&](Json& players) {
            if (players[bob.uid]["Time"] == 1)
                players.erase(bob.uid);
            // Bob comes back just as he is being swept away.
            if (++runs == 1)
                bob.set("Players/" + bob.uid + "/Time", JsonTree::serverTimestamp());
            players[uid]["Time"] = JsonTree::serverTimestamp();
            return true;
        };
        EXPECT_TRUE(await(database().transact("Players", logIn)).ok());
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(bob.read("Players").size(), 2);
    }
}

TEST_F(ClientTest, ATransactionOnAHeldBackValueReadsItAfresh) {
    std::string seen;
    // `value_or` covers the first call, when there is no battle and so no Player2.
    const Subscription following = database().onValue("LastBattle", [&](const Answer<Snapshot>& battle) {
        seen = battle.value.child("Player2").text().value_or("");
    });
    const auto battle = [](const std::string& loser) { return Json{{"Player2", loser}, {"Replay", ""}}; };
    bob.set("LastBattle", battle("Ann"));
    playUntil([&] { return seen == "Ann"; });
    // The server sends the last battle's changes at most once a second, so this one waits.
    bob.set("LastBattle", battle("Eve"));
    int runs = 0;
    const auto lose = [&](Json& last) {
        ++runs;
        last["Player2"] = last["Player2"].get<std::string>() + " and Ida";
        return true;
    };
    EXPECT_TRUE(await(database().transact("LastBattle", lose)).ok());
    // One run may start from the outdated "Ann" and be rejected, but the next must start from
    // "Eve". Repeating with the value the listener still holds would take more runs.
    EXPECT_LE(runs, 2);
    EXPECT_EQ(bob.read("LastBattle")["Player2"], "Eve and Ida");
}

TEST_F(ClientTest, WhatIsWrittenOnQuitIsSent) {
    // No frame is played between this launch and the reset, so whatever is still unsent then has
    // to go out while the backend is destroyed.
    launch(folder);
    database().set("Players/" + uid + "/Level", 7);
    FileStore::current().upload("users/" + uid + "/data.dat", "last words");
    AnalyticsService::current().logEvent("quit", {{"level", 7}});
    backend.reset();

    EXPECT_EQ(bob.read("Players/" + uid + "/Level"), 7);
    EXPECT_EQ(bob.http({"GET", "/files/users/" + uid + "/data.dat"}).body, "last words");
    // The nested matchers demand exactly one row with one column, so a report sent twice would
    // fail too.
    EXPECT_THAT(store.open(server)->query("SELECT report FROM reports"),
                ElementsAre(ElementsAre(testing::HasSubstr(R"("level":7)"))));
}

TEST_F(ClientTest, CallsEndWhenTheServerHangs) {
    awaitReachable(true);
    // A stopped process keeps its sockets open, so the client sees no error and only its own time
    // limits can end the calls. The wait makes sure that the stop has taken effect; it does not
    // reap the process, which can still be killed later.
    kill(server.pid, SIGSTOP);
    waitpid(server.pid, nullptr, WUNTRACED);
    const auto write = database().set("ServerTime", JsonTree::serverTimestamp());
    const auto download = FileStore::current().download("users/" + uid + "/map.dat");
    // This read blocks, while the write and the download are still pending.
    EXPECT_EQ(RestReads::current().get("ServerTime.json").status, Wire::Status::NoAnswer);
    EXPECT_EQ(await(write).status, Wire::Status::NoAnswer);
    EXPECT_EQ(await(download).status, Wire::Status::NoAnswer);
    awaitReachable(false);
}

TEST_F(ClientTest, TokensAreRememberedPrivatelyUntilRejected) {
    ASSERT_TRUE(await(GameServices::current().createAccount("Anna", "open sesame")).ok());
    // The uid and the account name must come back from the folder alone, as nobody signs in again.
    launch(folder);
    EXPECT_EQ(SignIn::current().currentUser(), uid);
    EXPECT_EQ(GameServices::current().accountName(), "Anna");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path)->status().permissions(),
              perms::owner_read | perms::owner_write);

    // With these rows gone, the server no longer knows the tokens that the client has remembered.
    store.open(server)->runScript("DELETE FROM devices; DELETE FROM account_tokens");
    launch(folder);
    awaitReachable(true);
    EXPECT_EQ(SignIn::current().currentUser(), std::nullopt);
    // The failing call comes first, so that the account's token has been refused by the time
    // `isSignedIn` is checked.
    EXPECT_FALSE(await(GameServices::current().loadAchievements()).ok());
    EXPECT_FALSE(GameServices::current().isSignedIn());
}

TEST_F(ClientTest, ARestoredSaveBringsItsUidToASecondDevice) {
    await(GameServices::current().createAccount("Anna", "open sesame"));
    SavedGame game = await(GameServices::current().openSavedGame()).value;
    // Spaces, "&", "%" and "+" have a meaning of their own in URLs and forms, so the description
    // only survives if it is escaped on the way.
    game.description = "Saved at 12:00 & 50% + more";
    ASSERT_TRUE(await(GameServices::current().commitSavedGame(game, "the save")).ok());

    const TemporaryFolder secondDevice;
    launch(secondDevice);
    await(GameServices::current().signIn("Anna", "open sesame"));
    EXPECT_EQ(await(GameServices::current().openSavedGame()).value.description, game.description);
    // Neither signing in nor opening the saved game hands over the old uid. Reading the save does,
    // and the write below shows that the server agrees.
    EXPECT_FALSE(SignIn::current().owns(uid));
    EXPECT_EQ(await(GameServices::current().readSavedGame()).value, "the save");
    EXPECT_TRUE(SignIn::current().owns(uid));
    EXPECT_TRUE(await(database().set("Players/" + uid + "/Level", 1)).ok());
}

TEST_F(ClientTest, ASearchedTextIsOnlyEverAValue) {
    bob.set("Users/" + bob.uid, {{"name", "Bobby"},
                                 {"low_name", "bobby"},
                                 {"level", 1},
                                 {"points", 0},
                                 {"victories", 0},
                                 {"defeats", 0},
                                 {"time", 0}});
    // "bob" finds "bobby", because the range runs from "bob" to "bob" plus a very high character.
    // The second text closes the quote, begins another parameter and ends in a byte that is never
    // valid UTF-8; it must still count as plain text that matches nobody.
    for (const auto& [text, found] : {std::pair<std::string, int>{"bob", 1}, {"\"&endAt=\"z #\\\xff", 0}}) {
        const RestQuery query{
            .list = "Users", .orderBy = "low_name", .startAt = text, .endAt = text + "\uf8ff", .limitToLast = 100};
        const Answer<Snapshot> answer = RestReads::current().get(query.location());
        EXPECT_TRUE(answer.ok()) << answer.error;
        EXPECT_EQ(answer.value.children().size(), found);
    }
}

TEST_F(ClientTest, RemoteValuesCountOnceActivated) {
    replaceFile(server.folder.path / "values.json", R"({"RemoteValues": {"sale": "half"}})");
    // The restart lets the server start with the replaced file.
    server.stop(SIGTERM);
    server.start();
    RemoteValues& values = RemoteValues::current();
    bool isFetched = false;
    values.fetch(values.defaultCacheExpiration(), [&](const auto& error) { isFetched = !error; });
    playUntil([&] { return isFetched; });
    // Fetched values stay invisible until they are activated.
    EXPECT_TRUE(values.allValues().empty());
    values.activate([](const auto&) {});
    EXPECT_EQ(values.allValues().at("sale").text, "half");
}

TEST(ClientAnswers, ANumberThatIsNotWholeMakesTheAnswerUnreadable) {
    // 1e300 is valid JSON but fits no integer type, and 1.5 would lose its fraction. The good save
    // below has the same fields as the bad one, so the number alone causes the refusal.
    EXPECT_THROW(Decode::leaderboard(R"([{"rank": 1e300, "name": "Zoe_1", "score": 9, "own": false}])"), Wire::Refusal);
    EXPECT_THROW(Decode::savedGame(R"({"revision": 2, "playedSeconds": 1.5, "description": ""})"), Wire::Refusal);
    const SavedGame save = Decode::savedGame(R"({"revision": 2, "playedSeconds": 60, "description": "Castle two"})");
    EXPECT_EQ(save.playedSeconds, 60);
    EXPECT_EQ(save.description, "Castle two");
}
