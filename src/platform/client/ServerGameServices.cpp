/*
 * Provides accounts, leaderboards, achievements and saved games over HTTP. Signing in and creating
 * an account both go through enter(), which stores the account's token and name in the shared
 * credentials; the other requests then use that token. Reading a saved game takes several steps in
 * a fixed order: device sign-in, restore, identification, sync, and only then the bytes.
 */
#include "platform/client/ServerGameServices.h"

#include "platform/client/Decode.h"
#include "platform/online/SignIn.h"
#include "platform/screens/HonoursScreen.h"
#include "platform/screens/SignInSheet.h"

#include <fmt/core.h>

namespace {

using Bearer = Connection::Bearer;

}  // namespace

Pending<> ServerGameServices::authenticate() {
    // The sheet is shown only when no account is remembered. Otherwise the result succeeds without
    // a request to the server.
    if (!isSignedIn())
        return SignInSheet::show();
    Pending<> remembered;
    connection.later([remembered] { remembered.settle({}); });
    return remembered;
}

void ServerGameServices::showLeaderboards() {
    HonoursScreen::showLeaderboards();
}

void ServerGameServices::showAchievements() {
    HonoursScreen::showAchievements();
}

Pending<> ServerGameServices::signIn(const std::string& name, const std::string& password) {
    return enter("/games/session", name, password);
}

Pending<> ServerGameServices::createAccount(const std::string& name, const std::string& password) {
    return enter("/games/accounts", name, password);
}

Pending<> ServerGameServices::enter(const std::string& target, const std::string& name, const std::string& password) {
    // Runs only on the body of an answer, so a refused sign-in leaves the credentials of an
    // earlier account as they were.
    const auto remember = [this](const std::string& body) {
        const Json account = Wire::parse(body);
        connection.credentials.accountToken = Wire::textField(account, "token");
        // The name is taken from the answer and not from what was typed, so the server decides how
        // it is written.
        connection.credentials.accountName = Wire::textField(account, "name");
        connection.credentials.save();
        return std::monostate();
    };
    return connection.callFor<std::monostate>({"POST", target, Wire::print({{"name", name}, {"password", password}})},
                                              Bearer::Nobody, remember);
}

void ServerGameServices::signOut() {
    // Sent before the token is cleared, because the request needs it. The answer is not awaited:
    // this device forgets the account even if the server cannot be reached.
    connection.callFor({"DELETE", "/games/session"}, Bearer::Account);
    connection.credentials.accountToken.clear();
    connection.credentials.accountName.clear();
    connection.credentials.save();
}

Pending<> ServerGameServices::reportScore(std::string_view leaderboard, std::int64_t score) {
    return connection.callFor(
        {"PUT", fmt::format("/games/leaderboards/{}?score={}", percentEncoded(leaderboard), score)}, Bearer::Account);
}

Pending<std::vector<LeaderboardEntry>> ServerGameServices::loadLeaderboard(std::string_view leaderboard) {
    return connection.callFor<std::vector<LeaderboardEntry>>(
        {"GET", "/games/leaderboards/" + percentEncoded(leaderboard)}, Bearer::Account, Decode::leaderboard);
}

Pending<> ServerGameServices::unlockAchievement(std::string_view achievement) {
    return connection.callFor({"PUT", "/games/achievements/" + percentEncoded(achievement)}, Bearer::Account);
}

Pending<std::vector<std::string>> ServerGameServices::loadAchievements() {
    return connection.callFor<std::vector<std::string>>({"GET", "/games/achievements"}, Bearer::Account,
                                                        Decode::achievements);
}

Pending<SavedGame> ServerGameServices::openSavedGame() {
    return connection.callFor<SavedGame>({"GET", "/games/save"}, Bearer::Account, Decode::savedGame);
}

Pending<> ServerGameServices::commitSavedGame(const SavedGame& update, std::string bytes) {
    // The description is free text and must be encoded, or an & in it would start a new parameter:
    // "Key & map" becomes "Key%20%26%20map".
    const std::string target = fmt::format("/games/save?revision={}&playedSeconds={}&description={}", update.revision,
                                           update.playedSeconds, percentEncoded(update.description));
    // The account's token says whose save it is, and the header adds which device is writing.
    return connection.callFor(withDevice({"PUT", target, std::move(bytes)}), Bearer::Account);
}

Pending<std::string> ServerGameServices::readSavedGame() {
    // Shared by the callbacks of all steps. Whichever step fails settles it with its own error,
    // and the steps after it do not run.
    Pending<std::string> reading;
    // The save's uids are granted to a device, so there must be one.
    device.signInAnonymously().then(
        [this, reading, deadline = Connection::deadline()](const Answer<std::string>& user) {
            user.ok() ? restore(reading, deadline) : reading.settle(user);
        });
    return reading;
}

void ServerGameServices::restore(const Pending<std::string>& reading, Connection::Clock::time_point deadline) {
    // The server has granted the save's uids by the time this runs, but the bytes are held back
    // until the connection has identified itself again and a sync is answered. A game that loads
    // the save at once could otherwise use those uids too early.
    const auto learnUids = [this, reading, deadline](Answer<std::string> save) {
        if (!save.ok())
            return reading.settle(std::move(save));
        connection.identify();
        const auto finish = [reading, bytes = std::move(save.value)](Answer<Json> synced) {
            // A failed sync fails the whole reading, although the bytes have arrived.
            reading.settle(decoded<std::string>(std::move(synced), [&](const Json&) { return bytes; }));
        };
        connection.ask({{{"op", "sync"}}, TreeChannel::Kind::Repeatable, deadline, finish});
    };
    // The deadline was set when the reading began, so sign-in, restore and sync share one time
    // limit instead of getting one each.
    connection.call(withDevice({"POST", "/games/save/restore"}), Bearer::Account, learnUids, deadline);
}

HttpRequest ServerGameServices::withDevice(HttpRequest request) const {
    // The request was taken by value, so the header is added to a copy of its own and any earlier
    // value of it is replaced.
    request.headers[Wire::deviceHeader] = connection.credentials.deviceToken;
    return request;
}
