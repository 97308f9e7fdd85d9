#include "platform/online/RealtimeDatabase.h"

#include "support/Calendar.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <random>

std::string RealtimeDatabase::pushKey() {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Calendar::current().now().time_since_epoch());
    lastPushTime = std::max<std::int64_t>(now.count(), lastPushTime + 1);
    // Not the stage's generator: two games with one seed must not make the same key.
    std::random_device entropy;
    return fmt::format("{:012x}{:08x}{:08x}", lastPushTime, entropy(), entropy());
}

Pending<> RealtimeDatabase::remove(const std::string& path) {
    return set(path, nullptr);
}
