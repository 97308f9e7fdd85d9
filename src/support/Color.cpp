/*
 * Converts colors between float channels and hexadecimal text, with red in the highest byte.
 */
#include "support/Color.h"

#include "support/Math.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    // Stopping short of the end means a character that is no hex digit.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        return std::nullopt;
    // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, so green is 128 / 255.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::toHex() const {
    // Clamped first, so each channel fits two digits.
    const auto byte = [](float channel) { return roundHalfEven(clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}
