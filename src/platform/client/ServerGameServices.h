/*
 * Answers the GameServices interface for the account whose credentials the Connection holds. This
 * class keeps no account data of its own: it works on a Connection and a SignIn that it shares
 * with their owner. Results come back as Pending values, so a caller waits for an answer or hands
 * over a callback and is not blocked.
 */
#pragma once

#include "platform/client/Connection.h"
#include "platform/online/GameServices.h"

class SignIn;

class ServerGameServices : public GameServices {
public:
    ServerGameServices(Connection& connection, SignIn& device) : connection(connection), device(device) {}

    /* Read from the connection each time, so isSignedIn() follows a change of the credentials at
       once. */
    std::string accountName() const override { return connection.credentials.accountName; }
    Pending<> authenticate() override;
    void showLeaderboards() override;
    void showAchievements() override;

    Pending<> signIn(const std::string& name, const std::string& password) override;
    Pending<> createAccount(const std::string& name, const std::string& password) override;
    void signOut() override;

    Pending<> reportScore(std::string_view leaderboard, std::int64_t score) override;
    Pending<std::vector<LeaderboardEntry>> loadLeaderboard(std::string_view leaderboard) override;
    Pending<> unlockAchievement(std::string_view achievement) override;
    Pending<std::vector<std::string>> loadAchievements() override;

    Pending<SavedGame> openSavedGame() override;
    Pending<> commitSavedGame(const SavedGame& update, std::string bytes) override;
    Pending<std::string> readSavedGame() override;

private:
    Pending<> enter(const std::string& target, const std::string& name, const std::string& password);
    HttpRequest withDevice(HttpRequest request) const;
    void restore(const Pending<std::string>& reading, Connection::Clock::time_point deadline);

    /* Neither object is owned, so both must outlive this one. */
    Connection& connection;
    SignIn& device;
};
