#pragma once

#include <chrono>
#include <cstdint>

/// Milliseconds since 1970, the form of every time that the server stores or sends.
inline std::int64_t unixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

constexpr std::int64_t millis(std::chrono::milliseconds span) {
    return span.count();
}
