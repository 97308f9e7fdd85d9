/*
 * Passes lines to one logger whose set of outputs starts empty, and which opening a log then
 * fills.
 */
#include "support/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace {

constexpr std::size_t maxFileBytes = 2 << 20;

struct Diary {
    // Declared before the logger, which is built from it.
    std::shared_ptr<spdlog::sinks::dist_sink_mt> outputs = std::make_shared<spdlog::sinks::dist_sink_mt>();
    spdlog::logger logger{"", outputs};
};

Diary& diary() {
    static Diary instance;
    return instance;
}

}  // namespace

void Log::open(const std::string& file, bool echo) {
    // Setting replaces earlier outputs, so opening again doesn't double lines. One older file is
    // kept, and the last argument rotates at opening.
    diary().outputs->set_sinks({std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, maxFileBytes, 1, true)});
    if (echo)
        diary().outputs->add_sink(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    diary().logger.flush_on(spdlog::level::warn);
}

void Log::write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    diary().logger.log(levels[static_cast<int>(level)], line);
}
