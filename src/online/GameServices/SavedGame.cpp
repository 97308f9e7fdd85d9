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

void tell(const Done& done) {
    if (done)
        done();
}

/// Opens the saved game and asks `question`. A yes leads to `proceed`.
void openAndAsk(const char* question, const Done& done, void (*showFailure)(),
                const std::function<void(SavedGame)>& proceed) {
    if (!SocialController::isAuthenticated())
        return tell(done);
    GameServices::current().openSavedGame().then(*SocialController::instance, [=](const Answer<SavedGame>& opened) {
        if (!opened.ok()) {
            Log::error("Cannot open the saved game: {}", opened.error);
            showFailure();
            return tell(done);
        }
        Log::info("Local Time: {}, Cloud Time: {}", SecurePrefs::totalTime(), opened.value.playedSeconds);
        AskManager::show(TextLang::get(question), [proceed, game = opened.value](bool yes) {
            if (yes)
                proceed(game);
        });
    });
}

void commit(SavedGame game, const Done& done) {
    Overlay::SaveAnim();
    game.playedSeconds = static_cast<std::int64_t>(SecurePrefs::totalTime());
    game.description = "Saved game at " + DateTime::now().toText();
    const Pending<> call = GameServices::current().commitSavedGame(game, SecurePrefs::instance->serialize());
    call.then(*SocialController::instance, [done](const Answer<>& written) {
        if (written.ok()) {
            Overlay::SaveSucessAnim();
        } else {
            Log::error("Cannot write the saved game: {}", written.error);
            Overlay::SaveFailedAnim();
        }
        tell(done);
    });
}

}  // namespace

void SocialController::saveToCloud(const Done& done) {
    openAndAsk("ask_save_cloud", done, Overlay::SaveFailedAnim,
               [done](SavedGame game) { commit(std::move(game), done); });
}

void SocialController::loadFromCloud(const Done& done) {
    openAndAsk("ask_load_cloud", done, Overlay::LoadFailedAnim,
               [done](const SavedGame&) { instance->start(instance->restore(done)); });
}

Routine SocialController::restore(Done done) {
    Overlay::LoadAnim();
    const auto blob = GameServices::current().readSavedGame();
    co_await blob.arrival();
    if (blob->ok() && SecurePrefs::instance->deserialize(blob->value)) {
        co_await until([] { return SecurePrefs::instance && !SecurePrefs::instance->isRestored(); });
        Overlay::LoadSucessAnim();
    } else {
        Log::error("Cannot read the saved game: {}", blob->ok() ? "it is empty or damaged" : blob->error);
        Overlay::LoadFailedAnim();
    }
    tell(done);
}
