/*
 * Puts together one run of the game, queues its first scene and steps it frame by frame. In a
 * frame the server delivers first, then input goes out and the stage moves, and only then are
 * widgets laid out, so that layout sees what the frame has changed. Drawing is left to the caller,
 * through a renderer that calls back into `interface`.
 */
#include "app/GameRun.h"

#include "app/Options.h"
#include "engine/backend/SdlAudio.h"
#include "engine/backend/Window.h"
#include "engine/content/Content.h"
#include "platform/Settings.h"
#include "platform/preferences/AutoFlush.h"
#include "services/Services.h"
#include "support/Version.h"

namespace {

Localisation loadTexts(const Options& options) {
    // A language in the settings wins; without one, a headless run uses English whatever the
    // environment says.
    std::string language = Settings::current().text("systemLanguage");
    if (language.empty())
        language = options.headless ? "en" : Localisation::languageOfEnvironment();
    // A missing translation is for --check-content to complain of, and no reason to turn a player away.
    ErrorList ignored;
    return {Content::current(), std::move(language), ignored};
}

}  // namespace

GameRun::GameRun(const Options& options, std::uint64_t seed, const std::function<void(const std::string&)>& onFault)
    : services(options), localisation(loadTexts(options)), mixer(options.headless ? nullptr : openSdlAudio()),
      renderer(Window::current(), [this](DrawList& list) { interface.draw(list); }), stage(seed) {
    // Set before the first scene is queued, so that its faults are heard too.
    if (onFault) {
        stage.onFault = onFault;
        localisation.onMissingKey = [onFault](std::string_view key) { onFault("no text \"" + std::string(key) + '"'); };
    }
    AutoFlush::install();
    startServices(options.dataDir, std::string(gameVersion()));
    stage.loadScene(Settings::current().flag("quickStart") ? "QuickStart" : "Start");
}

GameRun::~GameRun() {
    // Runs before any member is destroyed, so the stage still has its services, texts and sound
    // while it quits.
    stage.quit();
}

void GameRun::frame(float seconds) {
    if (services.server)
        services.server->deliver();
    interface.dispatchInput();
    stage.frame(seconds);
    interface.layOut();
    mixer.advance(seconds);
}

void GameRun::setPaused(bool on) {
    if (on)
        input.releaseAll();
    mixer.setPaused(on);
    stage.setPaused(on);
}
