/*
 * Saves to and loads from the account's saved game along one path: `openAndAsk` opens it and puts
 * the question, and a yes leads to `commit` for a save or to the `restore` routine for a load. The
 * overlay follows each outcome, and `done` is handed along to be called at the end, after a
 * failure as well as a success.
 */
#include "core/Persistence/SecurePrefs.h"
#include "online/GameServices/SaveLoadScreenManager.h"
#include "online/GameServices/SocialController.h"
#include "platform/online/GameServices.h"
#include "support/Log.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/AskManager.h"

namespace {

using Done = SocialController::Done;
using Overlay = SaveLoadScreenManager;

// Callers may leave `done` empty, and calling an empty `std::function` throws.
void tell(const Done& done) {
    if (done)
        done();
}

/// What tells a save from a load, up to the question.
struct Flow {
    const char* question;
    const char* openFailure;  ///< Begins the log line of a failure to open.
    const char* opened;       ///< Begins the log line of the two play times.
    void (*showFailure)();
    // Lines of a save alone.
    const char* beforeOpen = nullptr;
    const char* beforeQuestion = nullptr;
};

constexpr Flow cloudSave{"ask_save_cloud",        "OnSavedGameOpenedSave", "Saving to cloud",
                         Overlay::SaveFailedAnim, "trying to save",        "trying to commit"};
constexpr Flow cloudLoad{"ask_load_cloud", "OnSavedGameOpenedLoad", "Loading from cloud", Overlay::LoadFailedAnim};

/// Opens the saved game and asks the flow's question. A yes leads to `proceed`.
void openAndAsk(const Flow& flow, const Done& done, const std::function<void(SavedGame)>& proceed) {
    // Without a sign-in there is no question and no overlay, but `done` is still called.
    if (!SocialController::isAuthenticated())
        return tell(done);
    if (flow.beforeOpen)
        Log::error("{}", flow.beforeOpen);
    // Everything is captured by copy, the flow too, since the answer can come after this function
    // has returned.
    GameServices::current().openSavedGame().then(*SocialController::instance, [=](const Answer<SavedGame>& opened) {
        if (!opened.ok()) {
            Log::error("{} Failed: {}", flow.openFailure, opened.error);
            flow.showFailure();
            return tell(done);
        }
        // The play times are only logged; the code does not compare them, and the player's answer
        // alone decides.
        Log::info("{}, Local Time: {}, Cloud Time: {}", flow.opened, SecurePrefs::totalTime(),
                  opened.value.playedSeconds);
        if (flow.beforeQuestion)
            Log::info("{}", flow.beforeQuestion);
        AskManager::show(TextLang::get(flow.question), [proceed, game = opened.value](bool yes) {
            if (yes)
                proceed(game);
        });
    });
}

void commit(SavedGame game, const Done& done) {
    Overlay::SaveAnim();
    // The fraction is dropped: 3599.8 is stored as 3599, which the next opening logs as the cloud
    // time.
    game.playedSeconds = static_cast<std::int64_t>(SecurePrefs::totalTime());
    game.description = "Saved game at " + DateTime::now().toText();
    const Pending<> call = GameServices::current().commitSavedGame(game, SecurePrefs::instance->serialize());
    call.then(*SocialController::instance, [done](const Answer<>& written) {
        if (written.ok()) {
            Overlay::SaveSucessAnim();
            Log::info("Save to cloud sucess");
        } else {
            Log::error("OnSavedGameWritten Failed: {}", written.error);
            Overlay::SaveFailedAnim();
        }
        tell(done);
    });
}

}  // namespace

void SocialController::saveToCloud(const Done& done) {
    openAndAsk(cloudSave, done, [done](SavedGame game) { commit(std::move(game), done); });
}

void SocialController::loadFromCloud(const Done& done) {
    openAndAsk(cloudLoad, done, [done](const SavedGame&) { instance->start(instance->restore(done)); });
}

// `done` is taken by value because the routine outlives the call that starts it, and a reference
// could dangle after the first wait.
Routine SocialController::restore(Done done) {
    Overlay::LoadAnim();
    const auto blob = GameServices::current().readSavedGame();
    co_await blob.arrival();
    // The size is logged in thousands of bytes, rounded down: 52480 gives 52.
    if (blob->ok() && !blob->value.empty())
        Log::info("Load from cloud sucess {}", blob->value.size() / 1000);
    if (blob->ok() && SecurePrefs::instance->deserialize(blob->value)) {
        // Success is shown only when an instance exists and is no longer marked as restored. The
        // null test comes first, so a moment without an instance is waited out.
        co_await until([] { return SecurePrefs::instance && !SecurePrefs::instance->isRestored(); });
        Overlay::LoadSucessAnim();
    } else {
        // An answer that arrived but could not be used has no error of its own, so the log gets a
        // fixed text.
        Log::error("OnSavedGameDataRead Failed: {}", blob->ok() ? "it is empty or damaged" : blob->error);
        Overlay::LoadFailedAnim();
    }
    tell(done);
}
