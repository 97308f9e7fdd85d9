/*
 * Runs the game for a test by hand: it builds scene documents, starts and ends runs, and steps
 * time frame by frame. A load wraps the given nodes in a new document and passes its name to the
 * start, which replaces the run, brings up the services, loads the scene and plays one frame.
 * Preferences, calendar and content belong to the fixture and outlive a run, which is how a test
 * sees what was saved.
 */
#include "tests/game/GameTest.h"

#include "app/types/Types.h"
#include "core/Persistence/SecurePrefs.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/startup/FirebaseInitializer.h"
#include "support/Strings.h"

GameTest::GameTest() {
    addAllTypes(content.types);
    localisation.onMissingKey = [](std::string_view key) { ADD_FAILURE() << "no text " << key; };
    store("Tutorial", "1");
    store("update_1.7_news", "1");
    preferences.setInt("game_overhaul", 1);
}

void GameTest::load(const std::string& nodes) {
    std::string yaml = "children:\n- {use: state/app, name: App}\n- {use: state/player, name: Player}\n";
    // Each run of lines loses the indent of its list, so that lists written at different depths can be joined.
    std::size_t indent = std::string::npos;
    // The first line of a run sets the indent to cut: lines indented by 2 and 4 spaces come out at
    // 0 and 2, so nesting stays. A blank line ends the run.
    for (const std::string_view line : split(nodes, '\n')) {
        if (trimmed(line).empty()) {
            indent = std::string::npos;
            continue;
        }
        indent = std::min(indent, line.find_first_not_of(' '));
        yaml += std::string(line.substr(indent)) + '\n';
    }
    const std::string name = "Test" + std::to_string(++documents);
    content.addDocument(Content::sceneDocument(name), yaml);
    start(name);
}

void GameTest::beginRun() {
    // Replacing the run destroys the old one first, and its destructor quits the stage, so a
    // restart saves before anything new exists.
    run.emplace();
    stage().onFault = [](const std::string& report) { ADD_FAILURE() << report; };
}

void GameTest::start(std::string name) {
    beginRun();
    // Cleared after the old run has quit, so that events sent while quitting do not count for the
    // new one.
    cloud.analytics.clear();
    Orrindale::Firebase::FirebaseInitializer::RuntimeInitialize();
    Orrindale::RemoteConfig::RemoteConfigManager::RuntimeInitialize();
    cloud.answerCheck();
    scene = std::move(name);
    stage().loadScene(scene);
    frames(1);
}

void GameTest::kill() {
    // Copied before quitting, which writes to the preferences, and put back afterwards.
    const Preferences::Entries kept = preferences.entries();
    quit();
    preferences.deleteAll();
    for (const auto& [key, value] : kept)
        preferences.setString(key, value);
}

void GameTest::frames(int count, float seconds) {
    while (count-- > 0) {
        run->interface.dispatchInput();
        run->stage.frame(seconds);
        run->interface.layOut();
        run->mixer.advance(seconds);
        // The calendar moves last, so a frame still sees the time at which it began.
        calendar.advance(std::chrono::duration<double>(seconds));
    }
}

void GameTest::store(std::string_view key, std::string_view text) {
    SecurePrefs::writeStored(key, text);
}

std::string GameTest::stored(std::string_view key) {
    return SecurePrefs::readStored(key).value_or("none");
}

std::string GameTest::complaintsAbout(const std::string& yaml) {
    beginRun();
    const std::string name = "Checked" + std::to_string(++documents);
    content.addDocument(name, yaml);
    ErrorList errors;
    // Faults in building the template and complaints of its components gather in the same list; an
    // empty result means neither found any.
    const Node& built = content.instantiate(name, stage().backstage(), errors);
    for (const Component* component : built.findAllBelow<Component>(Search::All)) {
        ContentCheck check(errors, component->node());
        component->onCheck(check);
    }
    return fmt::to_string(fmt::join(errors.lines(), "\n"));
}
