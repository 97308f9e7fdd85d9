/*
 * Turns the command line into an `Options`, or into an exception with a message for the user.
 * Defaults are filled in before CLI11 parses, since the parser overwrites only what was given and
 * the help text quotes the data folder. Size, server and settings are first taken as strings and
 * converted after the parse.
 */
#include "app/Options.h"

#include "support/Strings.h"
#include "support/Version.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <random>

namespace {

std::string defaultDataDir() {
    // A relative XDG_DATA_HOME is passed over for HOME, and without HOME the folder lies under the
    // current directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/brakkenholt";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/brakkenholt";
}

std::pair<std::string, std::string> parseAssignment(const std::string& text) {
    // Only the first sign splits, so "a=b=c" gives the key "a" and the value "b=c".
    const std::size_t equals = text.find('=');
    if (equals == text.npos)
        throw std::runtime_error(fmt::format("--set takes key=value, not \"{}\"", text));
    return {text.substr(0, equals), text.substr(equals + 1)};
}

}  // namespace

PixelSize PixelSize::parse(std::string_view text) {
    constexpr int smallest = 160;
    constexpr int largest = 8192;
    const auto sides = split(text, 'x');
    // A side that is no number becomes 0 and so fails the check for the smallest. The count of
    // parts is needed too: "1280" alone is both front and back, and would otherwise pass as
    // 1280x1280.
    const PixelSize size{parseNumber<int>(sides.front()).value_or(0), parseNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.width, size.height) < smallest ||
        std::max(size.width, size.height) > largest)
        throw std::runtime_error(fmt::format("a size is WxH, each from {} to {}, not \"{}\"", smallest, largest, text));
    return size;
}

std::optional<Options> Options::parse(int argc, const char* const* argv) {
    Options options;
    options.dataDir = defaultDataDir();
    options.seed = std::random_device()();
    std::string size = "1280x720";
    std::vector<std::string> assignments;
    std::string server;
    std::string certificates;

    CLI::App line("Hunt monsters, furnish a castle and duel your friends.", "brakkenholt");
    line.set_version_flag("--version", fmt::format("Brakkenholt {}", gameVersion()));
    line.add_option("--data-dir", options.dataDir, "Where the save lives (default: " + options.dataDir + ")")
        ->type_name("DIR");
    line.add_option("--size", size, "The window's size in pixels (default: 1280x720)")->type_name("WxH");
    line.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    line.add_flag("--headless", options.headless,
                  "Run without window or sound, on simulated time unless there is a server");
    line.add_option("--seed", options.seed, "Make chance repeatable")->type_name("N");
    line.add_option("--script", options.script, "Play a script, or standard input for -")->type_name("FILE");
    auto* online = line.add_option("--server", server, "Play online, at http(s)://HOST:PORT")->type_name("URL");
    line.add_option("--server-cert", certificates, "Trust this certificate for the server, not the system's")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->needs(online);
    // Sets nothing, as no server is the default; it only refuses to go together with --server.
    line.add_flag("--offline")->description("Play without a server")->excludes(online);
    line.add_flag("--check-content", options.checkContent, "Report every error in the content, and exit");
    line.add_option("--set", assignments, "Change a setting of content/settings.yaml")->type_name("KEY=VALUE");
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // CLI::Success is a ParseError as well, so it must be caught first; `exit` prints the help
        // or the version.
        line.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }

    options.size = PixelSize::parse(size);
    if (*online) {
        options.server = ServerAddress::parse(server);
        options.server->trustedCertificates = certificates;
    }
    // Kept in the order given, so of two values for one key the later is applied last.
    std::ranges::transform(assignments, std::back_inserter(options.settings), parseAssignment);
    return options;
}
