#pragma once

#include <cstdint>

/// A seeded generator (SplitMix64) with draws of our own. Saves hold seeds and what was drawn from them, so neither
/// the sequence nor the arithmetic of a draw may ever change.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From 0 up to but not including `count`; 0 when `count` is not positive.
    int below(int count);
    /// From `min` to `max`, both included; `min` when `max` is less.
    int between(int min, int max);
    /// From 0 to 1, both included.
    float value();
    /// From `min` to `max`, both included.
    float range(float min, float max) { return min + (max - min) * value(); }

private:
    std::uint32_t next();

    std::uint64_t state;
};
