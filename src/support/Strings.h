#pragma once

#include <charconv>
#include <cmath>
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
