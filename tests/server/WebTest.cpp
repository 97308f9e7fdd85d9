/*
 * Runs requests against a live server and checks the statuses and bodies that come back for
 * queries, files, accounts, leaderboards, saves and TLS. Most tests act through the fixture's two
 * signed-in peers, ann and bob, and sign them in to accounts by way of login and Login::call.
 * Where a request could not show or reach a state, such as stored hashes or an old lockout, a test
 * opens the server's database itself. The operator tests start their own server processes, because
 * the command-line options are what they test.
 */
#include "support/Files.h"
#include "tests/server/ServerTest.h"

#include <fmt/core.h>

using testing::ElementsAre;

struct WebTest : ServerTest {
    /// One device's sign-in to an account.
    struct Login {
        // Held by reference, so the peer must outlive the login. Two logins on one peer share its
        // device token.
        Peer& device;
        std::string token;

        // Sends two credentials: the account's token as the bearer and the device's own token in
        // its header. The server can thus tell apart two devices on one account.
        HttpResponse call(const std::string& method, const std::string& target, const std::string& body = "") const {
            return device.http({method,
                                "/games/" + target,
                                body,
                                {{"authorization", "Bearer " + token}, {Wire::deviceHeader, device.token}}});
        }

        // The revision is the one this device believes it is building on, not the one it will
        // create. Only the status is returned, since conflicts show there.
        int save(int revision, int seconds, const std::string& bytes) const {
            return call("PUT", fmt::format("save?revision={}&playedSeconds={}&description=d", revision, seconds), bytes)
                .status;
        }
    };

    // The door is "accounts" to create an account or "session" to sign in to an existing one. The
    // whole response is returned so that refusals can be checked too.
    static HttpResponse enter(Peer& device, const std::string& door, const std::string& name,
                              const std::string& password = "open sesame") {
        return device.http({"POST", "/games/" + door, Json{{"name", name}, {"password", password}}.dump()});
    }

    // A refused sign-in has no token in its body, so at() throws and the test ends here instead of
    // going on with an empty token.
    static Login login(Peer& device, const std::string& door, const std::string& name) {
        return {device, Json::parse(enter(device, door, name).body).at("token")};
    }
};

TEST_F(WebTest, QueriesFindPlayersByNameAndPoints) {
    // Each player signs in as a new peer, since a record is written under its owner's uid.
    for (const auto& [name, points] :
         {std::pair{"Anna", 30}, {"Annabel", 9}, {"Ann_", 100}, {"Anoa", -1}, {"Boris", 20}}) {
        Peer player(server.url);
        player.signIn();
        player.set("Users/" + player.uid, user(name, points));
    }
    // The range from "ann" to "ann" plus U+F8FF covers the names that begin with "ann"; "anoa"
    // sorts after it. The underscore sorts before the letter a, so Ann_ leads Anna. The quotes and
    // OR in the second query must be compared as a plain name, which matches nobody. The last
    // query keeps the three highest points but lists them upwards: 20, 30, 100.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"orderBy=%22low_name%22&equalTo=%22anna%22", {"Anna"}},
        {"orderBy=%22low_name%22&equalTo=%22a'%20OR%20''='%22", {}},
        {"orderBy=%22low_name%22&startAt=%22ann%22&endAt=%22ann%5Cuf8ff%22&limitToLast=100",
         {"Ann_", "Anna", "Annabel"}},
        {"orderBy=%22points%22&limitToLast=3", {"Boris", "Anna", "Ann_"}},
    };
    for (const auto& [query, expected] : cases) {
        std::vector<std::string> names;
        // An ordered parse keeps the members as the server sent them. The library's default object
        // sorts its keys, which would hide the order being tested.
        for (const auto& found : nlohmann::ordered_json::parse(bob.http({"GET", "/Users/.json?" + query}).body))
            names.push_back(found.at("name"));
        EXPECT_EQ(names, expected) << query;
    }
    // Refused in turn: ordering by level, a field name without quotes, a negative limit, and a NUL
    // character inside a text.
    for (const std::string query : {"orderBy=%22level%22", "orderBy=points", "orderBy=%22points%22&limitToLast=-1",
                                    "orderBy=%22low_name%22&equalTo=%22%5Cu0000%22"})
        EXPECT_EQ(bob.http({"GET", "/Users/.json?" + query}).status, 400) << query;

    // The exact text is compared, so the empty string must come back as "" and the day as a
    // number, not as null or a quoted 5.
    ann.set("BattleRecord/r", {{"data", ""}, {"day", 5}});
    EXPECT_EQ(bob.http({"GET", "/BattleRecord/.json?orderBy=%22day%22&limitToLast=100"}).body,
              R"({"r":{"data":"","day":5}})");
}

TEST_F(WebTest, FilesKeepEveryByte) {
    const std::string file = "/files/users/" + ann.uid + "/map.dat";
    // A file that was never written reads as an empty body.
    EXPECT_EQ(bob.http({"GET", file}).body, "");
    std::string bytes(Wire::maxFileBytes, 0);
    // The values run from 0 to 250, so NUL, line breaks and bytes beyond ASCII all occur. As 251
    // is prime, the pattern does not line up with blocks of a power of two, and a lost or swapped
    // block would show.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = i % 251;
    // The empty content comes second, so it also proves that a shorter write leaves nothing of the
    // longer file behind.
    for (const std::string& content : {bytes, std::string()}) {
        EXPECT_EQ(ann.http({"PUT", file, content}).status, 200);
        // Compared inside EXPECT_TRUE so that a failure does not print the whole file.
        EXPECT_TRUE(bob.http({"GET", file}).body == content);
    }
}

TEST_F(WebTest, OneAddressAddsFewDevices) {
    // Ann and Bob were the first of this hour's twenty.
    int added = 0;
    // Stops at the first refusal; the bound of 30 ends the loop even if no refusal comes.
    while (added < 30 && ann.http({"POST", "/sign-in"}).status == 200)
        ++added;
    EXPECT_EQ(added, store.isShared() ? 19 : 18);
    // The limit is on new devices only: one that has already signed in can still write.
    EXPECT_EQ(ann.set("Players/" + ann.uid, {{"Time", 1}}), 200);
}

// The store holds 1 MiB, or 1024 KiB, which fits one file of 600 KiB but not two.
struct FullStoreTest : ServerTest {
    FullStoreTest() : ServerTest({"--request-rate", "100000", "--file-store-mib", "1"}) {}
};

TEST_F(FullStoreTest, FilesMayShrinkButNotGrowWhenTheStoreIsFull) {
    const auto put = [](Peer& owner, const char* name, std::size_t kib) {
        return owner.http({"PUT", "/files/users/" + owner.uid + '/' + name, std::string(kib << 10, 'f')}).status;
    };
    EXPECT_EQ(put(ann, "data.dat", 600), 200);
    // 600 + 600 = 1200 KiB would pass 1024, so Bob's file is refused.
    EXPECT_EQ(put(bob, "data.dat", 600), 507);
    // Replacing a file counts the difference in size, not the new size on top of the old;
    // otherwise this would be refused as well.
    EXPECT_EQ(put(ann, "data.dat", 600), 200);
    // Shrinking to 100 KiB leaves room for Bob's 600, 700 in all. His second file would make 1300
    // and is refused.
    EXPECT_EQ(put(ann, "data.dat", 100), 200);
    EXPECT_EQ(put(bob, "data.dat", 600), 200);
    EXPECT_EQ(put(bob, "map.dat", 600), 507);
    // A refused upload leaves no part of itself: the file reads as one that was never written.
    EXPECT_EQ(bob.http({"GET", "/files/users/" + bob.uid + "/map.dat"}).body, "");
}

TEST_F(WebTest, AccountsGuardTheirPasswords) {
    const Login first = login(ann, "accounts", "Anna");
    // Names are compared without regard to case, so ANNA is already taken. Signing in as "anna"
    // below still gives the name as it was registered.
    EXPECT_EQ(enter(bob, "accounts", "ANNA").status, 409);
    EXPECT_EQ(enter(bob, "accounts", "Bobby", "short").status, 400);
    EXPECT_EQ(Json::parse(enter(bob, "session", "anna").body)["name"], "Anna");

    const auto database = store.open(server);
    // Anna's is the only account, since both of Bob's attempts to create one failed; the first row
    // is therefore hers.
    EXPECT_THAT(database->query("SELECT password_hash FROM accounts")[0][0], testing::StartsWith("$argon2id$"));
    // The raw tokens must not be found in the hash columns. Both tables have rows by now, so the
    // join is not empty and a match in either table would show.
    EXPECT_TRUE(database
                    ->query("SELECT 1 FROM devices, account_tokens WHERE devices.token_hash = $1 OR "
                            "account_tokens.token_hash = $2",
                            {ann.token, first.token})
                    .empty());

    // The wrong guesses alternate between two devices, yet the sixth attempt is refused even with
    // the right password: failures are counted for the account, not the device.
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(enter(attempt % 2 ? ann : bob, "session", "Anna", "wild guess").status, 403);
    EXPECT_EQ(enter(bob, "session", "Anna").status, 429);
    // Moves the start of the count into the past instead of waiting, after which the right
    // password works again.
    database->runScript("UPDATE accounts SET attempts_since = attempts_since - 301000");
    EXPECT_EQ(enter(bob, "session", "Anna").status, 200);

    // Signing out ends the token itself, so the next call with it gets 401.
    EXPECT_EQ(first.call("DELETE", "session").status, 200);
    EXPECT_EQ(first.call("GET", "achievements").status, 401);
}

TEST_F(WebTest, LeaderboardsKeepTheBestAndAlwaysShowThePlayer) {
    const Login anna = login(ann, "accounts", "Anna");
    const std::string board = "leaderboards/brakken_richest_players";
    // The best score comes in the middle, so keeping either the first or the last would fail.
    for (const char* score : {"5", "70", "8"})
        anna.call("PUT", board + "?score=" + score);
    EXPECT_EQ(anna.call("PUT", "leaderboards/other?score=1").status, 404);
    EXPECT_EQ(anna.call("GET", board).body, R"([{"name":"Anna","own":true,"rank":1,"score":70}])");

    std::string rivals;
    // The rivals score 100 to 159, all above Anna's 70. R59 therefore leads and Anna comes 61st,
    // the last entry.
    for (int i = 0; i < 60; ++i)
        rivals += fmt::format("INSERT INTO accounts VALUES ('r{0}', 'R{0}', '', 0, 0);"
                              "INSERT INTO scores VALUES ('brakken_richest_players', 'r{0}', 100 + {0});",
                              i);
    store.open(server)->runScript("BEGIN;" + rivals + "COMMIT");
    const Json entries = Json::parse(anna.call("GET", board).body);
    EXPECT_EQ(entries.front()["name"], "R59");
    EXPECT_EQ(entries.back(), (Json{{"name", "Anna"}, {"own", true}, {"rank", 61}, {"score", 70}}));

    // A repeated achievement is listed once and an unknown one is not listed at all.
    for (const std::string id : {"noble", "noble", "invented"})
        anna.call("PUT", "achievements/" + id);
    EXPECT_EQ(anna.call("GET", "achievements").body, R"(["noble"])");
}

TEST_F(WebTest, PlayTimeSettlesOnlyTrueConflicts) {
    const Login phone = login(ann, "accounts", "Anna");
    const Login tablet = login(bob, "session", "Anna");
    // Restores through the phone and returns the bytes of the account's current save.
    const auto saved = [&] { return phone.call("POST", "save/restore").body; };
    EXPECT_EQ(saved(), "");
    // Revision 0 means that nothing was saved before; this save becomes revision 1.
    EXPECT_EQ(phone.save(0, 500, "long"), 200);
    // Built on the current revision, so it is no conflict and wins despite its shorter play time.
    // It becomes revision 2.
    EXPECT_EQ(tablet.save(1, 100, "shorter, but chosen"), 200);
    // Revision 1 is stale by now, but the newer save came from this same tablet, so it is accepted
    // as revision 3.
    EXPECT_EQ(tablet.save(1, 90, "the same device again"), 200);

    // The phone also builds on revision 1, but the newer save is the tablet's, so play time
    // decides: 50 loses to 90, and 600 then beats it and makes revision 4.
    EXPECT_EQ(phone.save(1, 50, "stale and shorter"), 409);
    EXPECT_EQ(saved(), "the same device again");
    EXPECT_EQ(phone.save(1, 600, "stale but longer"), 200);
    EXPECT_EQ(saved(), "stale but longer");
    EXPECT_EQ(tablet.call("GET", "save").body, R"({"description":"d","playedSeconds":600,"revision":4})");
    // Only the save that lost a true conflict is set aside. Those replaced in the ordinary way are
    // not kept here.
    EXPECT_THAT(store.open(server)->query("SELECT bytes FROM displaced_saves"),
                ElementsAre(ElementsAre("the same device again")));
}

TEST_F(WebTest, OnlyTheAccountThatSavedAUidRestoresIt) {
    // Lists the uids that Bob's device token may act for, its own first.
    const auto ownedByBob = [&] { return bob.ask({{"op", "auth"}, {"token", bob.token}})["value"]; };
    login(ann, "accounts", "Anna").save(0, 1, "Ann's game");

    const Login thief = login(bob, "accounts", "Thief");
    // Naming Ann's uid inside the saved bytes gives no right to it; what counts is which account
    // saved from that uid.
    thief.save(0, 1, "uid=" + ann.uid);
    thief.call("POST", "save/restore");
    // Signing in to Anna's account does not yet hand over her uid. The restore below does, and
    // Bob's device may then write Ann's record.
    const Login secondDevice = login(bob, "session", "Anna");
    EXPECT_EQ(ownedByBob(), Json::array({bob.uid}));

    EXPECT_EQ(secondDevice.call("POST", "save/restore").body, "Ann's game");
    EXPECT_EQ(ownedByBob(), Json::array({bob.uid, ann.uid}));
    EXPECT_EQ(bob.set("Users/" + ann.uid, user("Anna")), 200);
}

TEST(OperatorTest, TheValuesFileIsServedAndABadOneRefused) {
    const TemporaryFolder folder;
    const std::string file = folder.path / "values.json";
    replaceFile(file,
                R"({"MaxBattleVersion": 3, "BattleRecord/Enable": false, "RemoteValues": {"a": "text", "b": [1]}})");
    const ServerProcess server({"--values", file});
    Peer peer(server.url);
    EXPECT_EQ(peer.read("MaxBattleVersion"), 3);
    EXPECT_EQ(peer.read("BattleRecord/Enable"), false);
    // A remote value that is not a text is served as its JSON text, so the list [1] becomes "[1]".
    EXPECT_EQ(peer.http({"GET", "/remote-values"}).body, R"({"a":"text","b":"[1]"})");

    // One misspelt key is enough: the server does not start, and the constructor throws.
    replaceFile(file, R"({"MaxBatleVersion": 3})");
    EXPECT_ANY_THROW(ServerProcess({"--values", file}));
}

TEST(OperatorTest, TlsNeedsATrustedCertificateWithTheServersName) {
    const TemporaryFolder folder;
    const std::string certificate = folder.path / "certificate.pem";
    const std::string key = folder.path / "key.pem";
    // The first certificate names the address at which the server is reached. The second names one
    // reserved for documentation, which is never the server's.
    for (const std::string& name : {ServerProcess::host(), std::string("192.0.2.1")}) {
        ASSERT_EQ(0, std::system(fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext "
                                             "subjectAltName=IP:{} -out {} -keyout {} 2>/dev/null",
                                             name, certificate, key)
                                     .c_str()));
        const ServerProcess server({"--tls-cert", certificate, "--tls-key", key});
        ServerAddress address = ServerAddress::parse(server.url);
        // The certificate is self-signed and not yet trusted by this peer, so no response arrives
        // and the status is 0.
        EXPECT_EQ(Peer(address).http({"GET", "/health"}).status, 0);

        address.trustedCertificates = certificate;
        const bool isRightName = name == address.host;
        // Trust alone is not enough: the name must match the address too, or the status stays 0.
        EXPECT_EQ(Peer(address).http({"GET", "/health"}).status, isRightName ? 200 : 0);
        if (isRightName) {
            EXPECT_EQ(Peer(address).read("MaxBattleVersion"), 1);
        }
    }
}
