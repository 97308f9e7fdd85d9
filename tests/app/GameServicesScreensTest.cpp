/*
 * Plays the sign-in sheet and the honours screen of the whole application by script, against a
 * server process. Each `play` runs a frame, opens a screen and carries out the steps on it. The
 * three scripts share one application and one server, so the second relies on the account that the
 * first created, and the third on the sign-out of the second.
 */
#include "app/Application.h"
#include "app/script/ScriptPlayer.h"
#include "platform/online/GameServices.h"
#include "support/Files.h"
#include "tests/server/ServerProcess.h"

#include <gtest/gtest.h>

/// The real application, played by script against a real server.
class GameServicesScreensTest : public testing::Test {
protected:
    GameServicesScreensTest() {
        Options options;
        options.dataDir = folder.path;
        options.headless = true;
        options.server = ServerAddress::parse(server.url);
        application.emplace(options);
    }

    /// Starts the game, lets `open` show a screen, plays `steps` on it and quits.
    void play(const std::function<void(GameServices&)>& open, const std::string& steps) {
        ScriptPlayer player(*application);
        application->frame();
        open(GameServices::current());
        replaceFile(folder.path / "steps.play", steps);
        EXPECT_TRUE(player.play(folder.path / "steps.play"));
    }

    // The answer arrives while frames run, so the application has to be kept going here.
    void await(const Pending<>& call) {
        while (!call.hasArrived())
            application->frame();
        EXPECT_TRUE(call->ok()) << call->error;
    }

    // The order matters: the application is destroyed first, while its server and its data folder
    // still exist.
    ServerProcess server;
    TemporaryFolder folder;
    std::optional<Application> application;
};

TEST_F(GameServicesScreensTest, APlayerSignsUpSeesTheListsAndSignsOut) {
    Pending<> outcome;
    // Four attempts: with nothing typed, without a network, with an account that does not exist
    // yet, and through Create, which succeeds.
    play([&](GameServices& services) { outcome = services.authenticate(); }, R"(
        tap SignInSheet/SignIn
        expect SignInSheet/Complaint contains "4 to 19"
        tap SignInSheet/Name
        type "Anna"
        key enter
        type "open sesame"
        network off
        tap SignInSheet/SignIn
        wait until SignInSheet/Complaint contains "does not answer"
        network on
        tap SignInSheet/SignIn
        wait until SignInSheet/Complaint contains "is wrong"
        tap SignInSheet/Create
        wait until SignInSheet/Dialog hidden
        wait 100ms
    )");
    EXPECT_TRUE(outcome->ok());

    // Both reports are awaited before the screen opens, so that its lists can already show them.
    const auto earnHonours = [&](GameServices& services) {
        await(services.reportScore(Wire::leaderboards[0], 1234567));
        await(services.unlockAchievement("brakken_explorer"));
        services.showLeaderboards();
    };
    play(earnHonours, R"(
        wait until HonoursScreen/Leaderboard/Score text "1,234,567"
        tap HonoursScreen/Hunters
        wait until HonoursScreen/Notice contains "Nobody"
        tap HonoursScreen/Deeds
        wait until HonoursScreen/Explorer/Unlocked/Badge
        expect HonoursScreen/Millionaire/Unlocked/Badge hidden
        tap HonoursScreen/SignOut
    )");

    // Closing the sheet must settle the call as a failure and not leave it open.
    play([&](GameServices& services) { outcome = services.authenticate(); }, "tap SignInSheet/Close\nwait 100ms");
    EXPECT_FALSE(outcome->ok());
}
