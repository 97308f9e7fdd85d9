#pragma once

// Numbers as the player reads them, always with a decimal point. Halves round away from zero.

#include <cstdint>
#include <string>

/// With exactly that many decimals: 2 gives "2.0" with one.
std::string formatFixed(double value, int decimals);
/// With at most that many decimals: 12.5 gives "12.5" with two.
std::string formatTrimmed(double value, int maxDecimals);
/// With the seven digits that a float is good for: 0.1f + 0.2f gives "0.3".
std::string formatPlain(float value);
/// With commas between the thousands: "1,234,567".
std::string formatGrouped(std::int64_t value);

/// Rounded up: 0.851 gives "86%".
std::string formatPercent(float share);
