/*
 * Runs a play script against the application: play fetches a line, perform finds the method for
 * its first word, and that method reads the rest and carries it out. Steps that have to wait go
 * through await, which runs frames until a condition has no complaint. A failure is an exception,
 * which play catches, prints with the step it struck and turns into false. Faults that the
 * application reports are collected first and become such a failure in failOnFault, after each
 * frame and each step.
 */
#include "app/script/ScriptPlayer.h"

#include "app/Application.h"
#include "app/script/Target.h"
#include "core/Persistence/SecurePrefs.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Selectable.h"

#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

namespace {

/// How long a gesture waits for its target to come out from under an animation.
constexpr double patienceSeconds = 3;
constexpr double defaultWaitSeconds = 30;

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

/// A control that a finger can reach and that, by its name, closes what it is on.
std::optional<Vec2> closeButton() {
    constexpr std::string_view closers[] = {"Close", "Back", "Cancel", "NoThanks", "Exit", "Leave", "Ok", "Collect"};
    for (const auto& [widget, rect] : Interface::current().visibleWidgets()) {
        const auto* control = dynamic_cast<const Selectable*>(widget);
        const std::string& name = widget->node().name;
        // controlAt must give back this very node, otherwise something else would take the tap at
        // its centre. Names match by their beginning, so CloseButton counts as Close.
        if (control && control->isInteractable() && Interface::current().controlAt(rect.centre()) == &widget->node() &&
            std::ranges::any_of(closers, [&](std::string_view closer) { return name.starts_with(closer); }))
            return rect.centre();
    }
    return std::nullopt;
}

}  // namespace

ScriptPlayer::ScriptPlayer(Application& application) : application(application), ape(hand, application.options.seed) {
    // The report is only stored here, not thrown through the application's own code; failOnFault
    // raises it later.
    application.onFault = [this](const std::string& report) { faults.push_back(report); };
}

bool ScriptPlayer::play(const std::string& file) {
    // This stands outside the try, so a script that cannot be opened throws to the caller.
    Script script(file);
    std::string doing;
    bool passed = true;
    try {
        while (auto line = script.nextStep()) {
            doing = line->describe();
            perform(*line);
        }
        doing = "quitting";
        // Quitting is part of the play, so a fault reported while the game shuts down still fails
        // it.
        application.quit();
        failOnFault();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n{}\n", doing, error.what());
        if (application.isRunning())
            fmt::print(stderr, "\nOn the screen:\n{}", Target::describeScreen());
        passed = false;
    }
    // The run reports to this player, so it must end first.
    application.quit();
    // The callback holds this player's address and must not outlive it.
    application.onFault = nullptr;
    return passed;
}

// Steps in withoutTheGame run as they are, so a script can prepare saves or the clock before the
// game starts. A step in withTheGame first gets a frame if the game is not running. Leftover words
// are noticed only after the step has run: "quit now" quits, then fails.
void ScriptPlayer::perform(ScriptLine& line) {
    using Steps = std::map<std::string_view, void (ScriptPlayer::*)(ScriptLine&)>;
    static const Steps withoutTheGame = {
        {"set", &ScriptPlayer::set},         {"store", &ScriptPlayer::store}, {"clock", &ScriptPlayer::clock},
        {"network", &ScriptPlayer::network}, {"quit", &ScriptPlayer::quit},   {"standby", &ScriptPlayer::standby},
    };
    static const Steps withTheGame = {
        {"tap", &ScriptPlayer::tap},
        {"drag", &ScriptPlayer::drag},
        {"pinch", &ScriptPlayer::pinch},
        {"scroll", &ScriptPlayer::scroll},
        {"reveal", &ScriptPlayer::reveal},
        {"type", &ScriptPlayer::type},
        {"key", &ScriptPlayer::key},
        {"monkey", &ScriptPlayer::monkey},
        {"wait", &ScriptPlayer::wait},
        {"expect", &ScriptPlayer::expect},
        {"tree", &ScriptPlayer::tree},
        {"shot", &ScriptPlayer::shot},
        {"pause", &ScriptPlayer::pause},
        {"resume", &ScriptPlayer::resume},
        {"restart", &ScriptPlayer::restart},
        {"fight", &ScriptPlayer::fight},
        {"hunt", &ScriptPlayer::hunt},
        {"pan", &ScriptPlayer::pan},
        {"obey", &ScriptPlayer::obey},
        {"autoplay", &ScriptPlayer::autoplay},
        {"milestone", &ScriptPlayer::milestone},
        {"tally", &ScriptPlayer::tally},
        {"dismiss", &ScriptPlayer::dismiss},
        {"escape", &ScriptPlayer::escape},
    };

    const std::string name = line.word("a step").text;
    if (const auto step = withoutTheGame.find(name); step != withoutTheGame.end()) {
        (this->*step->second)(line);
    } else if (withTheGame.contains(name)) {
        if (!application.isRunning())
            frame();
        (this->*withTheGame.at(name))(line);
    } else {
        fail("there is no step \"" + name + '"');
    }
    line.requireEnd();
    failOnFault();
}

void ScriptPlayer::set(ScriptLine& line) {
    const std::string name = line.word("a setting").text;
    Settings::current().set(name, line.word("a value").text);
}

void ScriptPlayer::store(ScriptLine& line) {
    if (application.isRunning())
        fail("the running game would save over this; store before the first step, or after a quit");
    const bool plain = line.accept("plain");
    // Both words are read before anything is written, so a line that lacks its value stores
    // nothing.
    const std::string name = line.word("a key").text;
    const std::string value = line.word("a value").text;
    if (plain)
        Preferences::current().setString(name, value);
    else
        SecurePrefs::writeStored(name, value);
}

// Waits until nothing is in the way, lets the target come to rest if time is real, then taps the
// place where it was last found.
void ScriptPlayer::tap(ScriptLine& line) {
    const Target target(line);
    await([&] { return target.obstacle(); }, patienceSeconds);
    if (!application.isTimeSimulated()) {
        // A real frame can be long enough for a dialog that is springing in to slip from under the finger.
        constexpr float restingDrift = 2;
        Vec2 before;
        // The target counts as resting once a frame moves it by no more than 2. After 30 rounds it
        // is tapped even if it still moves.
        int framesLeft = 30;
        do {
            before = locate(target);
            frame();
        } while (lengthOf(locate(target) - before) > restingDrift && --framesLeft > 0);
        // Something may have covered the target during those frames, so the way is checked once
        // more.
        await([&] { return target.obstacle(); }, patienceSeconds);
    }
    hand.tap(locate(target));
}

void ScriptPlayer::drag(ScriptLine& line) {
    const Vec2 from = locate(Target(line));
    if (line.accept("by")) {
        // Read in its own statement, because the order of arguments is unspecified and the two
        // numbers could change places.
        const float right = line.number("how far to the right");
        return hand.drag(from, from + Vec2(right, line.number("how far up")));
    }
    line.require("to");
    hand.drag(from, locate(Target(line)));
}

void ScriptPlayer::pinch(ScriptLine& line) {
    const Vec2 centre = locate(Target(line));
    hand.pinch(centre, line.number("a factor"));
}

void ScriptPlayer::scroll(ScriptLine& line) {
    const Vec2 point = locate(Target(line));
    hand.scroll(point, line.number("a number of notches"));
}

void ScriptPlayer::reveal(ScriptLine& line) {
    const Target target(line);
    // This condition acts as well as tests: while the target is out of view, each call drags the
    // list once and still complains, so that await calls it again to see the result.
    const auto dragCloser = [&]() -> std::optional<std::string> {
        const Node* node = target.findAnywhere();
        const ScrollView* list = node ? node->findAbove<ScrollView>() : nullptr;
        if (!list)
            return target.name() + " is in no list that is shown";
        const Rect view = list->content->parent()->worldRect();
        // Only the middle 90% counts as in view, so a target whose middle is near the edge is
        // brought further in.
        const Rect inner = Rect::around(view.centre(), view.size() * 0.9f);
        const Vec2 middle = node->worldRect().centre();
        const int axis = list->vertical ? 1 : 0;
        if (middle[axis] > inner.min[axis] && middle[axis] < inner.max[axis])
            return std::nullopt;
        Vec2 half{0};
        // A drag covers at most the inner size. With a view from 0 to 1000 and the target's middle
        // at 1500, the distance of -1000 is cut to -900, half is -450, and the finger goes from
        // 950 to 50. If the list follows the finger, the middle ends up at 600, inside 50 to 950.
        half[axis] = std::clamp(view.centre()[axis] - middle[axis], -inner.size()[axis], inner.size()[axis]) / 2;
        hand.drag(view.centre() - half, view.centre() + half);
        return target.name() + " does not scroll into view";
    };
    // await counts its own frames, not those that a drag takes, so the patience here limits the
    // number of tries.
    await(dragCloser, patienceSeconds);
}

void ScriptPlayer::type(ScriptLine& line) {
    hand.type(line.word("a text").text);
}

void ScriptPlayer::key(ScriptLine& line) {
    static const std::map<std::string, Key> keys = {
        {"back", Key::Back}, {"left", Key::Left},   {"right", Key::Right},         {"up", Key::Up},
        {"down", Key::Down}, {"enter", Key::Enter}, {"backspace", Key::Backspace},
    };
    const auto match = keys.find(line.word("a key").text);
    if (match == keys.end())
        fail("there is no such key");
    hand.press(match->second);
}

void ScriptPlayer::monkey(ScriptLine& line) {
    // While this is set, frame starts a new run when a gesture has made the game quit, instead of
    // failing.
    isMonkeying = true;
    int left = truncateToInt(line.number("a number of gestures"));
    const auto spared = line.accept("sparing") ? std::optional(Target(line)) : std::nullopt;
    // The spared node is looked up again for each gesture, as the one before may have destroyed or
    // replaced it.
    for (; left > 0; --left)
        ape.act(spared ? spared->findAnywhere() : nullptr);
    isMonkeying = false;
}

void ScriptPlayer::escape(ScriptLine& line) {
    // Enough for a few dialogs over a menu within a region, and a battle left to lose by itself.
    constexpr int mostTries = 40;
    line.require("to");
    const Target home(line);
    const auto isHome = [&] { return !home.obstacle(); };
    const auto settle = [&] {
        for (int left = roundHalfEven(patienceSeconds / FramePacer::frameSeconds); left > 0 && !isHome(); --left)
            frame();
        return isHome();
    };
    // Each try settles before the back key and again before a close button, so neither is used
    // once home can be reached. Two waits of 3 seconds in each of 40 tries make up to 240 seconds
    // of play before this gives up, besides the gestures.
    for (int tries = 0; tries < mostTries; ++tries) {
        if (settle())
            return;
        hand.press(Key::Back);
        if (settle())
            return;
        if (const auto button = closeButton())
            hand.tap(*button);
    }
    fail(fmt::format("neither the back key nor a close button leads to {}", home.name()));
}

void ScriptPlayer::wait(ScriptLine& line) {
    if (line.accept("until")) {
        // The condition must be read first, since its words come before "within" on the line.
        const Condition condition = readCondition(line);
        return await(condition, line.accept("within") ? line.seconds() : defaultWaitSeconds);
    }
    for (int left = roundHalfEven(line.seconds() / FramePacer::frameSeconds); left > 0; --left)
        frame();
}

void ScriptPlayer::expect(ScriptLine& line) {
    // With no time to wait, await tests once and fails on a complaint without running a frame.
    await(readCondition(line), 0);
}

void ScriptPlayer::tree(ScriptLine&) {
    fmt::print("{}", Target::describeScreen());
    // Without the flush, a reader at the other end of a pipe might not see the text until much
    // later.
    std::fflush(stdout);
}

void ScriptPlayer::shot(ScriptLine& line) {
    // A relative name goes to the data folder, so that a script never litters the place it is run from.
    const auto file = std::filesystem::path(application.options.dataDir) / line.word("a file").text;
    application.game().renderer.saveScreenshot(file);
}

void ScriptPlayer::clock(ScriptLine& line) {
    // The span may be negative: -1d comes out as -86400 seconds.
    Calendar::current().advance(std::chrono::duration<double>(line.seconds()));
}

void ScriptPlayer::network(ScriptLine& line) {
    const bool on = line.accept("on");
    if (!on)
        line.require("off");
    application.setNetwork(on);
}

void ScriptPlayer::pause(ScriptLine&) {
    application.game().setPaused(true);
}

void ScriptPlayer::resume(ScriptLine&) {
    application.game().setPaused(false);
}

void ScriptPlayer::quit(ScriptLine&) {
    application.quit();
}

void ScriptPlayer::restart(ScriptLine&) {
    application.quit();
    // Starts the new run at once, so that a following step which does not start the game itself,
    // such as standby, finds it running.
    frame();
}

void ScriptPlayer::standby(ScriptLine&) {
    fmt::print("standing by\n");
    std::fflush(stdout);
    pollfd steps{STDIN_FILENO, POLLIN, 0};
    // A timeout of 0 makes poll ask without blocking, so the game keeps its pace. Input that has
    // ended also makes poll return nonzero, which ends the standby instead of leaving it to run
    // on.
    while (application.isRunning() && poll(&steps, 1, 0) == 0)
        frame();
}

void ScriptPlayer::frame() {
    // Adds the fixed length of a frame, not the time it really took.
    playedSeconds += FramePacer::frameSeconds;
    if (!application.frame()) {
        // A monkey will find the way out sooner or later.
        if (!isMonkeying || !stage().isQuitRequested())
            fail("the game has quit");
        // The finished run is closed and a frame of a new one is played, so the monkey can carry
        // on with its gestures.
        application.quit();
        application.frame();
    }
    failOnFault();
}

void ScriptPlayer::failOnFault() {
    if (!faults.empty())
        fail("fault: " + faults.front());
}

void ScriptPlayer::await(const Condition& condition, double seconds) {
    // The condition is tested before each frame and once more after the last: a span of 3 frames
    // allows 4 tests. The complaint reported is the newest one.
    for (int left = roundHalfEven(seconds / FramePacer::frameSeconds); const auto complaint = condition(); --left) {
        if (left <= 0)
            fail(*complaint);
        frame();
    }
}

Vec2 ScriptPlayer::locate(const Target& target) {
    std::optional<Sighting> sighting;
    // The test also stores what it finds. await returns only after a test without a complaint, so
    // the sighting is filled below and no frame has passed since.
    await([&] { return (sighting = target.find()) ? std::nullopt : std::optional(target.name() + " is not shown"); },
          patienceSeconds);
    return sighting->rect.centre();
}
