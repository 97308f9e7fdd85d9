#pragma once

#include "app/Application.h"
#include "core/Persistence/SecurePrefs.h"
#include "engine/render/Painter.h"
#include "platform/preferences/Preferences.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <functional>
#include <thread>

/// The real game at 1280x720, for a player who has finished the tutorial. It loads during its first few frames.
class RunningGame {
public:
    /// With these settings besides a quick start.
    explicit RunningGame(std::initializer_list<std::pair<std::string, std::string>> settings = {})
        : settings(settings) {
        SecurePrefs::writeStored("Tutorial", "1");
        SecurePrefs::writeStored("PrivacyView", "1");
        SecurePrefs::writeStored("update_1.7_news", "1");
        Preferences::current().setInt("game_overhaul", 1);
    }

    void wait(int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame)
            application.frame();
    }

    const Pass& update() {
        application.frame();
        return build();
    }

    /// A frame that stands for that much play, calendar and all, so that hours pass in minutes.
    const Pass& leap(float seconds) {
        Calendar::current().advance(std::chrono::duration<double>(seconds));
        application.game().frame(seconds);
        return build();
    }

    /// As if the player had spent minutes elsewhere: the art and glyphs that this frame did not show go.
    void releaseUnused() { application.game().renderer.releaseUnused(); }
    /// A minute of play on this screen, in frames of a quarter of a second: what it does not show goes as it would.
    void stayAMinute() {
        for (int frame = 0; frame < 240; ++frame)
            leap(0.25f);
    }

    /// Reading a pixel back waits until all is painted.
    static void paint(const Pass& pass) {
        Window::current().painter().paint(pass);
        Window::current().painter().readScreen(1, 1);
    }

    /// A painted frame at the pace of a real one, so that what is decoded aside takes its time. Returns the
    /// milliseconds that `before` and the frame took.
    double paintAtSixtyFramesASecond(const std::function<void()>& before = {}) {
        const auto start = std::chrono::steady_clock::now();
        if (before)
            before();
        paint(update());
        const auto end = std::chrono::steady_clock::now();
        std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
        return std::chrono::duration<double, std::milli>(end - start).count();
    }

private:
    const Pass& build() {
        application.game().renderer.build();
        return application.game().renderer.batch();
    }

    Options options() const {
        Options options;
        options.dataDir = folder.path;
        options.headless = true;
        options.settings = settings;
        options.settings.emplace_back("quickStart", "true");
        return options;
    }

    const TemporaryFolder folder;
    const std::vector<std::pair<std::string, std::string>> settings;
    Application application{options()};
};

/// A late player, with every region open and a weapon to hunt with. An advert that nobody closes would cover every
/// screen from the third minute on, the battles included.
class LatePlayer : public RunningGame {
public:
    LatePlayer() : RunningGame({{"secondsBetweenAds", "1000000"}}) {
        SecurePrefs::writeStored("rank", "60");
        SecurePrefs::writeStored("weapon19.a=", "1");
        SecurePrefs::writeStored("actual_weapon=", "19");
        wait(3);
    }
};
