/*
 * A color value whose arithmetic treats alpha like the other channels and never clamps. Steps such
 * as a + (b - a) * 0.25 can therefore pass through negative channels and still come out right.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Channels from 0 to 1, not premultiplied. Opaque white unless said.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);
    /// "RRGGBBAA".
    std::string toHex() const;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Channel by channel, as for a tint: opaque white leaves the other color unchanged.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    // Compares the floats exactly, so computed colors may differ by rounding alone.
    bool operator==(const Color&) const = default;
};
