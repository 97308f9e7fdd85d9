#pragma once

#include "app/FramePacer.h"
#include "app/GameRun.h"
#include "app/Options.h"
#include "engine/backend/Window.h"
#include "engine/content/Content.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "platform/Settings.h"
#include "platform/preferences/StoredPreferences.h"
#include "support/Calendar.h"

/// The process: the window, the content, the save and the frame loop, around one run of the game after another.
/// The constructor throws std::runtime_error, with one line for the player, when the game cannot start here.
class Application {
public:
    explicit Application(Options options);

    const Options options;
    /// Handed to each run.
    std::function<void(const std::string& report)> onFault;

    /// Starts the game if it is not running.
    GameRun& game();
    bool isRunning() const { return run != nullptr; }
    /// Quits, and reads the save back from the disk. The next frame starts the game anew.
    void quit();

    /// Takes in the window's events, then runs and shows one frame, unless paused. False once the player has quit.
    bool frame();
    /// Whether frames follow each other without waiting, each counting as a sixtieth of a second. A server
    /// and other players keep real time.
    bool isTimeSimulated() const { return options.headless && !options.server; }
    /// Off, it is as if the device had no network, in this run and the next.
    void setNetwork(bool on);

private:
    void openSave();

    Content content{ResourceIndex::ofThisBuild()};
    Settings settings;
    Calendar calendar;
    std::optional<StoredPreferences> preferences;
    Screen screen;
    Font font;
    Window window;
    FramePacer pacer;
    std::unique_ptr<GameRun> run;
    int runs = 0;
    bool wasMinimised = false;
    bool hasNetwork = true;
};
