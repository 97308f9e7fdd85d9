#include "app/Application.h"

#include "app/types/Types.h"
#include "engine/widgets/InputField.h"
#include "support/Log.h"

#include <malloc.h>
#include <unistd.h>

#include <csignal>

namespace {

/// Where the calendar of a headless run starts: a Monday noon.
constexpr auto simulatedStart = std::chrono::sys_days(std::chrono::year(2027) / 1 / 4) + std::chrono::hours(12);

volatile std::sig_atomic_t interrupted = 0;

/// Ctrl-C and `kill` end the game as closing the window does, with everything saved. A second one is not waited for.
void catchInterrupts() {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int caught) {
            interrupted = 1;
            std::signal(caught, SIG_DFL);
        });
    }
}

const Source& settingsFile(Content& content) {
    ErrorList errors;
    const Source* file = content.document("settings", errors);
    errors.throwIfAny();
    return *file;
}

void prepareFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error("cannot write to the data folder " + folder + "; choose another with --data-dir");
}

/// Pictures are large, short-lived, and often decoded on other threads. Left alone, the allocator raises its threshold
/// for mapping a block apart whenever such a block is freed, and from then on keeps pictures in heaps that seldom
/// shrink. A fixed threshold gives every large block back to the system as soon as it is freed.
///
/// That also fixes at 128 KB how much free memory a heap keeps at its top, and the software renderer frees and takes
/// again a megabyte or more of small blocks in every frame: each frame paid 50 to 500 page faults for it, a third of a
/// large map's paint. A heap now keeps up to 4 MB free at its top, and so does that of every other thread. The
/// renderer's `malloc_trim` gives back the free pages within every heap, but of their tops only the main heap's: what
/// the others keep stays resident, some 8 MB more on the hours of ten hours of play.
void tuneTheAllocator() {
    constexpr int largeBlock = 256 << 10;
    constexpr int keptTop = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, keptTop);
}

}  // namespace

Application::Application(Options given)
    : options(std::move(given)), settings(settingsFile(content)),
      calendar(isTimeSimulated() ? Calendar(simulatedStart) : Calendar()),
      screen(options.size.width, options.size.height), window({.width = options.size.width,
                                                               .height = options.size.height,
                                                               .fullscreen = options.fullscreen,
                                                               .headless = options.headless}) {
    for (const auto& [key, value] : options.settings)
        settings.set(key, value);
    tuneTheAllocator();
    addAllTypes(content.types);
    prepareFolder(options.dataDir);
    // The save first: its lock keeps a second game from turning over the first one's log.
    openSave();
    Log::open(options.dataDir + "/log.txt", settings.flag("verbose"));
    catchInterrupts();
}

GameRun& Application::game() {
    if (!run) {
        run = std::make_unique<GameRun>(options, options.seed + runs++, onFault);
        setNetwork(hasNetwork);
    }
    return *run;
}

void Application::quit() {
    run.reset();
    openSave();
}

bool Application::frame() {
    GameRun& current = game();
    float seconds = FramePacer::frameSeconds;
    if (isTimeSimulated())
        calendar.advance(std::chrono::duration<double>(seconds));
    else
        seconds = pacer.waitForFrame();

    window.pollEvents(current.input);
    if (std::exchange(wasMinimised, window.isMinimised()) != window.isMinimised())
        current.setPaused(wasMinimised);
    if (current.stage.isPaused()) {
        current.services.notifications.showDue();
    } else {
        current.frame(seconds);
        window.setTextInput(InputField::focused != nullptr);
        if (!options.headless)
            current.renderer.drawFrame();
    }
    return !interrupted && !window.isCloseRequested() && !current.stage.isQuitRequested();
}

void Application::setNetwork(bool on) {
    hasNetwork = on;
    if (run && run->services.server)
        run->services.server->setNetwork(on);
}

void Application::openSave() {
    preferences.reset();
    preferences.emplace(options.dataDir);
}
