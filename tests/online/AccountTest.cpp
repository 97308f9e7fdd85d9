/*
 * Tests the player's account against a server in memory: logging in, the presence list, merging
 * and uploading the profile, score reports, and visits to another player. Each test prepares the
 * server's tree and files, starts the real game, lets time pass, and then reads what the game
 * wrote back. The player is "me" and the host of a visit is "eve"; both profiles are files in the
 * same server, so a mix-up between them shows in the upload.
 */
#include "core/Currencies/Money.h"
#include "core/Persistence/SaveLoad.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/GameServices/SocialController.h"
#include "support/Binary.h"
#include "tests/game/GameTest.h"
#include "tests/online/MemoryTree.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/PopUps/MsgManager.h"

namespace {

using testing::ElementsAre;

/// The rest of the server: an account whose reports can be made to fail.
struct MemoryServer : MemoryTree {
    std::vector<std::int64_t> coinReports;
    std::string account;
    int signIns = 0;
    bool refuses = false;

    // Attempts are counted before the refusal, so failed ones can be counted too.
    Pending<std::string> signInAnonymously() override {
        ++signIns;
        return refuses ? OfflineBackend::signInAnonymously() : MemoryTree::signInAnonymously();
    }
    std::string accountName() const override { return account; }
    // A refused report is noted as well, which lets a test tell a repeated attempt from a single
    // one.
    Pending<> reportScore(std::string_view leaderboard, std::int64_t score) override {
        if (leaderboard == Wire::leaderboards[SocialController::coinsLeaderboard])
            coinReports.push_back(score);
        return refuses ? OfflineBackend::reportScore(leaderboard, score) : answer(std::monostate{});
    }
};

class AccountTest : public GameTest {
protected:
    AccountTest() {
        store("uid", "me");
        store("money", "450");
        store("PrivacyView", "1");
        server.root = {{"Users", {{"me", {{"name", "Maud"}}}}}};
    }
    // The server is a member of this class and is destroyed before the base class ends its run, so
    // the game has to quit while the server still exists.
    ~AccountTest() override { quit(); }

    void arrive() {
        loadGame();
        wait(1);
    }

    // A failed assertion here returns from this helper alone; the calling test goes on.
    void visit(const DataHash& profile) {
        server.files["users/eve/data.dat"] = profile.save();
        social().startViewUser({.uid = "eve", .name = "Eve"});
        wait(1);
        ASSERT_TRUE(MultiplayerSocial::isView());
    }

    DataHash uploaded() {
        BinaryReader reader(server.files["users/me/data.dat"]);
        return DataHash(reader);
    }

    static MultiplayerSocial& social() { return *MultiplayerSocial::instance; }
    static bool isMessageShown() { return MsgManager::instance->screen->isActive(); }

    MemoryServer server;
};

TEST_F(AccountTest, AFailedLoginIsRetriedEveryTenSecondsAndToldOnce) {
    server.refuses = true;
    arrive();
    ASSERT_TRUE(isMessageShown());
    MsgManager::instance->hide();
    wait(24);
    // About 25 seconds have passed since the start, which holds the attempts at roughly 0, 10 and
    // 20 seconds.
    EXPECT_EQ(server.signIns, 3);
    EXPECT_FALSE(isMessageShown());
    EXPECT_TRUE(server.at("Players/me").is_null()) << "no lock is published for a player who is not there";
    server.refuses = false;
    wait(10);
    EXPECT_EQ(server.at("Players/me/Name"), "Maud");
    quit();
    EXPECT_TRUE(server.at("Players/me").is_null());
}

TEST_F(AccountTest, TheNicknameFormOutlastsAChangeOfMenuAndCancellingEndsLogins) {
    // With no user in the tree there is no name for "me", which is what brings up the nickname
    // form.
    server.root = Json::object();
    arrive();
    MenuManager::instance->goShopMenu();
    ASSERT_TRUE(social().nickScreen->isActive());
    social().cancelCreate();
    // Longer than the ten seconds between attempts, so a retry that survived the cancelling would
    // raise the count of sign-ins.
    wait(12);
    std::optional<bool> answer;
    social().login([&](bool success) { answer = success; }, true);
    EXPECT_EQ(answer, false);
    EXPECT_EQ(server.signIns, 1);
}

TEST_F(AccountTest, ALoginSweepsThePresenceList) {
    const DateTime now = DateTime::now();
    // The limit lies between 1799 and 1801 minutes, around 30 hours: the first entry below is
    // swept and the second stays. An entry without a time is swept too.
    const auto seen = [&](int minutes) { return (now - TimeSpan::fromMinutes(minutes)).toUnixMilliseconds(); };
    server.root["ServerTime"] = seen(0);
    server.root["Players"] = {
        {"gone", {{"Time", seen(1801)}}}, {"here", {{"Time", seen(1799)}}}, {"timeless", {{"Level", 3}}}};
    arrive();
    EXPECT_THAT(social().players, ElementsAre(testing::Key("here"), testing::Key("me")));
}

TEST_F(AccountTest, OnlyAProfileThatThisDeviceUploadedIsMerged) {
    DataHash older;
    older.data = {{"untouched", 7}, {"money", 1}};
    // On the first pass this device has uploaded nothing, so the server's file is replaced and
    // "untouched" is lost. That pass uploads, so on the second the same old file is merged and
    // "untouched" survives. The local 450 beats the server's 1 both times.
    for (const bool isOwn : {false, true}) {
        server.files["users/me/data.dat"] = older.save();
        arrive();
        EXPECT_EQ(uploaded().data.contains("untouched"), isOwn);
        EXPECT_EQ(uploaded().data.at("money"), DataHash::Value(450));
        quit();
    }
}

TEST_F(AccountTest, ScoresAreReportedUntilTakenAndNeverAHosts) {
    arrive();
    server.account = "maud";
    // The first report of 450 is refused and the next one taken, which makes the two entries
    // expected below. Neither the lower 449 nor the host's 9000 may add a third.
    server.refuses = true;
    frames(1);
    server.refuses = false;
    wait(1);
    SocialController::PostScore(SocialController::coinsLeaderboard, 449);
    DataHash rich;
    rich.set("money", 9000);
    visit(rich);
    EXPECT_EQ(Money::get(), 9000);
    social().stopViewUser();
    wait(1);
    EXPECT_THAT(server.coinReports, ElementsAre(450, 450));

    // An account name that vanishes during play is taken as a logout and remembered.
    server.account.clear();
    frames(1);
    EXPECT_EQ(stored("SocialLogout"), "1");
}

TEST_F(AccountTest, NoValueInAHostsProfileHarmsTheGameOrTheOwnSave) {
    arrive();
    SaveLoad::saveAll();
    social().save();
    const DataHash own = uploaded();
    // Number limits, a NaN, a huge float, a path with markup and a byte that is not UTF-8, and the
    // empty text. Each in turn replaces every entry of the host's profile, whatever type the entry
    // had.
    for (const DataHash::Value& value :
         std::initializer_list<DataHash::Value>{INT_MAX, INT_MIN, -1, 1, 9999, NAN, 1e38f, "../<b>\xff", ""}) {
        SCOPED_TRACE(DataHash::textOf(value));
        DataHash hostile = own;
        for (auto& entry : hostile.data)
            entry.second = value;
        visit(hostile);
        // Opens several menus and a map so that their code reads the hostile values.
        for (const char* place : {"1,0,1", "2,0,1", "3,0,1", "3,1,1", "3,3,1", "4,0,1"}) {
            MenuManager::instance->goDirect(place);
            wait(1);
        }
        MenuManager::instance->goMapMenu("Pinewood");
        wait(2);
        social().save();
        // Saving during a visit must leave the player's own upload exactly as it was.
        EXPECT_EQ(uploaded().data, own.data);
    }
    social().stopViewUser();
    wait(1);
    SaveLoad::saveAll();
    for (const auto& [key, value] : own.data) {
        // The clock and the market run on at home, and every save is dated.
        if (key != "time" && key != "lastDate" && !key.starts_with("MF")) {
            // Looking up with at also fails the test when a key has gone missing.
            EXPECT_EQ(DataHash::textOf(social().userData.data.at(key)), DataHash::textOf(value)) << key;
        }
    }
}

}  // namespace
