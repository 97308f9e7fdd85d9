/*
 * Turns each 32-bit step of the generator into one bounded integer or float.
 */
#include "support/Random.h"

int Random::below(int count) {
    return count > 0 ? between(0, count - 1) : 0;
}

int Random::between(int min, int max) {
    if (max < min)
        return min;
    // 64 bits, because the full int range holds 2^32 values.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    // With a span of 6, a draw of 2^31 gives min + 3.
    return static_cast<int>(min + static_cast<std::int64_t>(next() * span >> 32));
}

float Random::value() {
    constexpr float largest = (1 << 24) - 1;
    // 24 bits fit a float exactly.
    return static_cast<float>(next() >> 8) / largest;
}

std::uint32_t Random::next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}
