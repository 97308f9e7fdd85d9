#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

/// The game's diary. Lines go nowhere until `open` names a file. Safe from any thread.
namespace Log {

enum class Level { Info, Warning, Error };

/// Starts a fresh log file, keeping the last one beside it. With `echo`, lines also go to standard error.
void open(const std::string& file, bool echo);
void write(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
