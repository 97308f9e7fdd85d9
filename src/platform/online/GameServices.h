#pragma once

#include "platform/online/Pending.h"
#include "support/Current.h"

#include <vector>

struct LeaderboardEntry {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t score = 0;
    bool isOwn = false;
};

/// What is known of the account's one saved game without reading it. All zero before the first save.
struct SavedGame {
    std::int64_t revision = 0;
    std::int64_t playedSeconds = 0;
    std::string description;
};

/// The player's named account, with its leaderboards, achievements and saved game. Their ids are `Wire::leaderboards`
/// and `Wire::achievements`. The account is remembered until the player signs out, or the server rejects it.
class GameServices : public Current<GameServices> {
public:
    virtual ~GameServices() = default;

    /// Empty while signed out.
    virtual std::string accountName() const = 0;
    bool isSignedIn() const { return !accountName().empty(); }

    /// Succeeds with the remembered account, or else shows the sign-in sheet and answers when that closes, however long
    /// the player takes.
    virtual Pending<> authenticate() = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;

    virtual Pending<> signIn(const std::string& name, const std::string& password) = 0;
    virtual Pending<> createAccount(const std::string& name, const std::string& password) = 0;
    virtual void signOut() = 0;

    /// The server keeps the best score.
    virtual Pending<> reportScore(std::string_view leaderboard, std::int64_t score) = 0;
    /// The best players, followed by this one if not among them.
    virtual Pending<std::vector<LeaderboardEntry>> loadLeaderboard(std::string_view leaderboard) = 0;
    virtual Pending<> unlockAchievement(std::string_view achievement) = 0;
    /// The ids of those that are unlocked.
    virtual Pending<std::vector<std::string>> loadAchievements() = 0;

    virtual Pending<SavedGame> openSavedGame() = 0;
    /// `update` is what was opened, with the new play time and description. The bytes replace what was opened, however
    /// long that was played. Only if another device has saved since does the longer play time win; losing is a failure.
    virtual Pending<> commitSavedGame(const SavedGame& update, std::string bytes) = 0;
    /// Empty when there is none. By the time it answers, this device owns the uids of the devices that saved it.
    virtual Pending<std::string> readSavedGame() = 0;
};
