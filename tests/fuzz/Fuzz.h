#pragma once

// What every fuzz target shares. A target is one LLVMFuzzerTestOneInput that feeds the bytes to a reader of outside
// input and checks what the reader promises: that it refuses what is wrong, and that what it takes survives a write
// and a second read. A broken promise aborts, which both libFuzzer and the replay of the corpus report.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzz {

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Takes the first byte off, for a target that reads its input in more than one way.
inline unsigned char takeByte(std::string_view& input) {
    if (input.empty())
        return 0;
    const auto first = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    return first;
}

[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: the reader broke its promise: %s\n", file, line, what);
    std::abort();
}

}  // namespace Fuzz

#define FUZZ_REQUIRE(condition) ((condition) ? void() : Fuzz::fail(#condition, __FILE__, __LINE__))
