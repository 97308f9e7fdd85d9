#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Every field between separators, empty ones included. The views point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Without blanks, tabs and line ends on either side.
std::string_view trimmed(std::string_view text);

/// Only the letters A to Z change.
std::string lowerCased(std::string_view text);

/// FNV-1a of the parts one after the other, in 32 or 64 bits: the same on every device and build, unlike `std::hash`,
/// so that it may be stored or compared with a peer's.
std::uint32_t fnv1a32(std::initializer_list<std::string_view> parts);
std::uint64_t fnv1a64(std::initializer_list<std::string_view> parts);

/// The finite number that the whole of `text` spells, with a point whatever the device's language.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}
