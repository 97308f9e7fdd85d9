/*
 * Keeps scores and achievements locally and passes them to the platform's game services.
 * `PostScore` and `UnlockAchievement` only raise an `Honour` and mark it; `onFrame` follows the
 * sign-in state and, while signed in, lets `report` send what is marked. A failed report is marked
 * again and goes out on a later frame. Nothing is sent during a visit or without a connection.
 */
#include "online/GameServices/SocialController.h"

#include "core/Persistence/SecurePrefs.h"
#include "core/Services/Analytics.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/online/GameServices.h"
#include "platform/online/Reachability.h"
#include "support/Log.h"

#include <algorithm>

namespace {

// The result is the state at the time of the call; it does not wait for the sign-in that this may
// start.
bool showOrSignIn(const char* what, void (GameServices::*show)()) {
    const bool isSignedIn = SocialController::isAuthenticated();
    if (isSignedIn) {
        Log::info("{} : True", what);
        (GameServices::current().*show)();
    } else
        SocialController::LoadSocial();
    return isSignedIn;
}

}  // namespace

void SocialController::Honour::raiseTo(int reached) {
    // Only a strict rise counts, which makes calls on every frame cheap: with 50 kept, another 50
    // changes nothing, while 60 replaces it and is marked for a report.
    if (reached > value && !MultiplayerSocial::isView())
        *this = {reached, true};
}

bool SocialController::isAuthenticated() {
    return GameServices::current().isSignedIn();
}

void SocialController::LoadSocial(std::function<void(bool)> callback) {
    if (!callback)
        callback = [](bool) {};
    if (!instance || instance->loading)
        return callback(false);
    if (isAuthenticated())
        return callback(true);
    Log::info("Starting Social");
    // Set before the request, so a second call cannot start another. It is cleared before the
    // callback runs, which may therefore call `LoadSocial` again.
    instance->loading = true;
    GameServices::current().authenticate().then(*instance, [callback](const Answer<>& signIn) {
        instance->loading = false;
        if (!signIn.ok())
            Log::info("Failed to Authenticate Social!");
        callback(signIn.ok());
    });
}

void SocialController::PostScore(int id, int score) {
    // `at` throws for an id outside the array.
    if (instance)
        instance->scores.at(id).raiseTo(score);
}

void SocialController::UnlockAchievement(int id) {
    if (instance)
        instance->achievements.at(id).raiseTo(1);
}

bool SocialController::getAchievement(int id) {
    // The list is filled after a sign-in, so this is false until it has loaded, and achievements
    // unlocked since then are not in it.
    return instance && std::ranges::count(instance->loadedAchievements, Wire::achievements.at(id)) > 0;
}

bool SocialController::ShowLeaderboard() {
    return showOrSignIn("SHOW LEADERBOARD", &GameServices::showLeaderboards);
}

bool SocialController::ShowAchievements() {
    return showOrSignIn("SHOW Achievements", &GameServices::showAchievements);
}

void SocialController::onCreate() {
    // A second controller removes itself, and the tests of `instance` in `onStart` and `onFrame`
    // keep it idle.
    if (instance)
        node().destroy();
    else
        instance = this;
}

void SocialController::onStart() {
    if (instance == this)
        stage().keepAcrossScenes(node());
}

void SocialController::onFrame() {
    if (instance != this || MultiplayerSocial::isView() || !Reachability::current().isReachable())
        return;
    followSignIn();
    if (authenticated)
        report();
}

/// The account can also be one that is remembered from the last run, or be left on the platform's own screens.
void SocialController::followSignIn() {
    // Stores the new state and compares the old one with it, so the rest runs only on a change.
    if (std::exchange(authenticated, isAuthenticated()) == isAuthenticated())
        return;
    // Cleared on sign-out and sign-in alike, so one account's achievements are not taken for
    // another's.
    loadedAchievements.clear();
    if (!authenticated) {
        Log::info("Social user Logout");
        return SecurePrefs::instance->set("SocialLogout", 1);
    }
    Log::info("Social Authenticated!");
    GameServices::current().loadAchievements().then(*this, [this](const Answer<std::vector<std::string>>& unlocked) {
        if (!unlocked.ok())
            return Log::error("Cannot load the achievements: {}", unlocked.error);
        loadedAchievements = unlocked.value;
        if (loadedAchievements.empty())
            Log::info("Error: no achievements found");
        else
            Log::info("Got {} achievements", loadedAchievements.size());
    });
}

void SocialController::report() {
    // The reference to the honour stays good until the answer because both arrays are fixed
    // members of this component.
    const auto repeatOnFailure = [this](const Pending<>& call, Honour& honour, std::string_view what) {
        call.then(*this, [&honour, what](const Answer<>& answer) {
            if (answer.ok())
                return Log::info("{} reported successfully.", what);
            Log::warning("Failed to report {}! {}", what, answer.error);
            honour.needsReport = true;
        });
    };
    GameServices& services = GameServices::current();
    for (std::size_t id = 0; id < scores.size(); ++id) {
        // The mark is cleared before the call, not on success. If 60 is reached while 50 is still
        // on its way, the new mark survives the answer and 60 is sent next.
        if (std::exchange(scores[id].needsReport, false)) {
            repeatOnFailure(services.reportScore(Wire::leaderboards[id], scores[id].value), scores[id], "Score");
            Analytics::LogAchievement(std::string(Wire::leaderboards[id]));
        }
    }
    for (std::size_t id = 0; id < achievements.size(); ++id)
        if (std::exchange(achievements[id].needsReport, false))
            repeatOnFailure(services.unlockAchievement(Wire::achievements[id]), achievements[id], "Achievment");
}
