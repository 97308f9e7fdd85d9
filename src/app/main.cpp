/*
 * Runs the game, a script or the content check, as the options say, and returns 0 on success. A
 * failed check or script, or a std::exception, gives 1.
 */
#include "app/Application.h"
#include "app/CheckContent.h"
#include "app/script/ScriptPlayer.h"

#include <fmt/core.h>

int main(int argc, char** argv) try {
    const auto options = Options::parse(argc, argv);
    if (!options)
        return 0;
    if (options->checkContent)
        return checkContent() ? 0 : 1;

    Application application(*options);
    if (!options->script.empty())
        return ScriptPlayer(application).play(options->script) ? 0 : 1;
    while (application.frame()) {
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brakkenholt: {}\n", error.what());
    return 1;
}
