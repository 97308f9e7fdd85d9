#pragma once

#include "engine/audio/Mixer.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Interface.h"
#include "platform/Browser.h"
#include "platform/Localisation.h"
#include "platform/Settings.h"
#include "platform/online/OfflineBackend.h"
#include "platform/preferences/Preferences.h"
#include "support/Calendar.h"
#include "tests/commerce/FakeAds.h"
#include "tests/commerce/FakeStore.h"
#include "tests/services/FakeCloud.h"

#include <gmock/gmock.h>

/// The game without a window, on the real content and a platform in memory. Whatever a callback throws, and a missing
/// text, fails the test. The tutorial counts as finished, so what a test stores beforehand is not wiped.
class GameTest : public testing::Test {
protected:
    static constexpr float frameSeconds = 1.f / 60;

    GameTest();

    /// Starts a scene of the player's state (content/state/) followed by these nodes, written as a YAML list.
    void load(const std::string& nodes = "");
    /// Starts the real scene "Game".
    void loadGame() { start("Game"); }
    /// Quits and starts the same scene again. The preferences, the calendar and the settings stay.
    void restart() { start(scene); }
    /// Quits, which saves.
    void quit() { run.reset(); }
    /// Ends the run as a killed process does: the preferences keep what they had, and nothing that quitting saves.
    void kill();

    void frames(int count, float seconds = frameSeconds);
    /// Runs frames for that much real time.
    void wait(float seconds) { frames(ceilToInt(seconds / frameSeconds)); }
    Node& at(std::string_view path) { return *Ref<Node>(stage().root().find(path)); }

    // A protected value as text; `stored` gives "none" for one that is absent. Store only while the game is not
    // running.
    static void store(std::string_view key, std::string_view text);
    static std::string stored(std::string_view key);

    /// What `--check-content` says of a template, one complaint a line.
    std::string complaintsAbout(const std::string& yaml);

private:
    ErrorList ignored;

protected:
    Content content{ResourceIndex::ofThisBuild()};
    Settings settings{*content.document("settings", ignored)};
    Calendar calendar{std::chrono::sys_days(std::chrono::year(2030) / 1 / 1)};
    Preferences preferences;
    Screen screen;
    Font font;
    Localisation localisation{content, "en", ignored};
    FakeCloud cloud;  ///< Holds the analytics events of the current run, and the remote values for the next.
    FakeAds ads;
    FakeStore purchases;
    OfflineBackend backend;
    std::vector<std::string> openedPages;

private:
    /// All that a restart begins afresh.
    struct Run {
        ~Run() { stage.quit(); }

        Mixer mixer{nullptr};
        Input input;
        Interface interface;
        Stage stage{1};
    };

    void start(std::string name);
    void beginRun();

    Browser browser{[this](const std::string& url) { openedPages.push_back(url); }};
    std::optional<Run> run;
    std::string scene;
    int documents = 0;
};
