#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

/// The game's side of the named account: two leaderboards, five achievements and one saved game. It keeps the run's
/// best scores and achievements, and reports each until the server has taken it. It outlives the scene.
class SocialController : public Component {
public:
    using Done = std::function<void()>;

    static inline Ref<SocialController> instance;

    static constexpr int coinsLeaderboard = 0;
    static constexpr int monstersLeaderboard = 1;

    static bool isAuthenticated();
    /// Shows the sign-in sheet, unless the player is signed in. Answers false at once while it is open.
    static void LoadSocial(std::function<void(bool signedIn)> callback = {});

    // These two may be called every frame, and do nothing during a visit.
    static void PostScore(int id, int score);
    static void UnlockAchievement(int id);
    /// Whether the account had it when the player signed in.
    static bool getAchievement(int id);

    // These offer the sign-in instead to a player who is not signed in, and then give false.
    static bool ShowLeaderboard();
    static bool ShowAchievements();
    static void ShowLeaderboard2() { ShowLeaderboard(); }
    static void ShowAchievements2() { ShowAchievements(); }

    // SavedGame.cpp. Both ask first; `done` is not called when the player says no.
    static void saveToCloud(const Done& done = {});
    /// Replaces the whole save, and starts the scene afresh.
    static void loadFromCloud(const Done& done = {});

private:
    /// A score, or 1 for an unlocked achievement.
    struct Honour {
        int value = 0;
        bool needsReport = false;

        void raiseTo(int reached);
    };

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void followSignIn();
    void report();
    Routine restore(Done done);

    std::array<Honour, 2> scores;
    std::array<Honour, 5> achievements;
    std::vector<std::string> loadedAchievements;
    bool loading = false;        ///< The sign-in sheet is open.
    bool authenticated = false;  ///< As last seen.
};
BOOST_DESCRIBE_STRUCT(SocialController, (Component), (ShowLeaderboard2, ShowAchievements2))
