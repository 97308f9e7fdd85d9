#pragma once

#include "support/net/Url.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PixelSize {
    int width = 1280;
    int height = 720;

    /// Reads "1280x720"; throws std::runtime_error for anything else.
    static PixelSize parse(std::string_view text);
};

/// The command line.
struct Options {
    std::string dataDir;
    PixelSize size;
    bool fullscreen = false;
    bool headless = false;
    bool checkContent = false;
    std::uint64_t seed = 0;
    std::string script;
    std::optional<ServerAddress> server;
    std::vector<std::pair<std::string, std::string>> settings;

    /// None when it has answered --help or --version. Throws std::runtime_error for a bad option.
    static std::optional<Options> parse(int argc, const char* const* argv);
};
