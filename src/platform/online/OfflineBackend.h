/*
 * Fulfils the six interfaces of online play without keeping any state. The calls that return a
 * Pending go through fail(), which posts the failure to the stage's queue, so a stage must exist
 * when they are made. Queries such as currentUser() and isReachable() answer directly with the
 * signed-out or unreachable case, and both paths to a failure share the answer built by
 * noServer().
 */
#pragma once

#include "engine/scene/Stage.h"
#include "platform/online/FileStore.h"
#include "platform/online/GameServices.h"
#include "platform/online/Reachability.h"
#include "platform/online/RealtimeDatabase.h"
#include "platform/online/RestReads.h"
#include "platform/online/SignIn.h"

/// Online play for a game without a server: nobody is signed in, every call fails in the next frame, no listener is
/// ever called, and no screen is shown.
class OfflineBackend : public RealtimeDatabase,
                       public SignIn,
                       public FileStore,
                       public RestReads,
                       public Reachability,
                       public GameServices {
public:
    Pending<> set(const std::string&, const Json&) override { return fail(); }
    Pending<Snapshot> read(const std::string&) override { return fail<Snapshot>(); }
    Pending<> transact(const std::string&, Change) override { return fail(); }
    // The listener is discarded and the subscription is a default one, with nothing behind it.
    Subscription onValue(const std::string&, Listener) override { return {}; }
    Subscription onChildAdded(const std::string&, Listener) override { return {}; }

    std::optional<std::string> currentUser() const override { return std::nullopt; }
    Pending<std::string> signInAnonymously() override { return fail<std::string>(); }
    bool owns(std::string_view) const override { return false; }

    Pending<std::string> download(const std::string&) override { return fail<std::string>(); }
    Pending<> upload(const std::string&, std::string) override { return fail(); }

    // Unlike the calls above, this returns the answer itself, so the failure is there at once and
    // not a frame later.
    Answer<Snapshot> get(const std::string&) override { return noServer<Snapshot>(); }

    bool isReachable() const override { return false; }

    // The empty name is what makes isSignedIn() false.
    std::string accountName() const override { return ""; }
    // Fails without the sign-in sheet, so a caller does not wait for the player here.
    Pending<> authenticate() override { return fail(); }
    void showLeaderboards() override {}
    void showAchievements() override {}
    Pending<> signIn(const std::string&, const std::string&) override { return fail(); }
    Pending<> createAccount(const std::string&, const std::string&) override { return fail(); }
    void signOut() override {}
    Pending<> reportScore(std::string_view, std::int64_t) override { return fail(); }
    Pending<std::vector<LeaderboardEntry>> loadLeaderboard(std::string_view) override {
        return fail<std::vector<LeaderboardEntry>>();
    }
    Pending<> unlockAchievement(std::string_view) override { return fail(); }
    Pending<std::vector<std::string>> loadAchievements() override { return fail<std::vector<std::string>>(); }
    Pending<SavedGame> openSavedGame() override { return fail<SavedGame>(); }
    Pending<> commitSavedGame(const SavedGame&, std::string) override { return fail(); }
    Pending<std::string> readSavedGame() override { return fail<std::string>(); }

private:
    template <class T>
    static Answer<T> noServer() {
        // The value is a default T and means nothing. Callers must look at ok() first, or an empty
        // download would pass for a file that was never uploaded.
        return Answer<T>::failure(Wire::Status::NoAnswer, "there is no server");
    }

    // The default type suits calls that yield only success or failure. The others name the type,
    // as nothing in the arguments lets it be deduced.
    template <class T = std::monostate>
    static Pending<T> fail() {
        Pending<T> call;
        // Settling is put off so that the caller can first attach a callback or begin to wait, as
        // with a real call. The lambda's copy shares its state with the returned one, so the
        // answer reaches the caller, and the state lives on even if the caller drops its copy.
        stage().queue.post([call] { call.settle(noServer<T>()); });
        return call;
    }
};
