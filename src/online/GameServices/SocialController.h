#pragma once

#include "engine/scene/Component.h"

/// Leaderboards and achievements.
class SocialController : public Component {
public:
    static inline Ref<SocialController> instance;

    static constexpr int coinsLeaderboard = 0;
    static constexpr int monstersLeaderboard = 1;

    static bool isAuthenticated() { return false; }
    /// Called every frame; only a new best counts.
    static void PostScore(int /*id*/, int /*score*/) {}
    static void UnlockAchievement(int /*id*/) {}
    static bool getAchievement(int /*id*/) { return false; }

    static void LoadSocial() {}
    static void saveToCloud() {}
    static void loadFromCloud() {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(SocialController, (Component), ())
