/*
 * Builds mission texts by looking up a key and replacing placeholders with figures from the
 * mission's rows. fillPlaceholders walks the text once, and takePlaceholder moves it forward only
 * when it finds a value.
 */
#include "ui/Missions/MissionText.h"

#include "support/NumberText.h"
#include "ui/Localisation/TextLang.h"

#include <charconv>
#include <optional>

namespace {

std::string metres(float size) {
    return formatFixed(size, 1) + "m";
}

std::optional<std::string> figure(char letter, const MissionFigures& row) {
    switch (letter) {
    case 's': return metres(row.minSize);
    case 'q': return std::to_string(row.quantity);
    case 'l': return std::to_string(row.quantity - 1);
    default: return std::nullopt;
    }
}

/// Takes a placeholder off the front of `text` and gives its value. If there is none, `text` stays whole.
std::optional<std::string> takePlaceholder(std::string_view& text, const std::vector<MissionFigures>& rows) {
    constexpr std::size_t prefixLength = 2;
    // A placeholder needs at least three characters: the percent sign, a letter and a digit.
    if (text.size() <= prefixLength || text[0] != '%')
        return std::nullopt;
    std::size_t row = 0;
    // Reads all the digits that follow, so "%q12" means row 12, not row 1 followed by a 2.
    const auto [end, error] = std::from_chars(text.data() + prefixLength, text.data() + text.size(), row);
    if (error != std::errc() || row >= rows.size())
        return std::nullopt;
    auto value = figure(text[1], rows[row]);
    // An unknown letter gives no value and leaves the text whole, so the caller copies it as it
    // stands.
    if (value)
        text.remove_prefix(end - text.data());
    return value;
}

}  // namespace

std::string fillPlaceholders(std::string_view text, const std::vector<MissionFigures>& rows) {
    std::string filled;
    while (!text.empty()) {
        if (const auto value = takePlaceholder(text, rows)) {
            filled += *value;
        } else {
            // Moves on by one character only, so in "%%q0" the first sign is copied and "%q0" is
            // still filled in. Inserted values are not scanned again.
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

std::string questText(std::string_view key, const std::vector<MissionFigures>& rows) {
    return key.empty() ? "" : fillPlaceholders(TextLang::get(TextLang::quests, key), rows);
}

std::string sizeDemand(float minSize) {
    return TextLang::get("size") + ":\n> " + metres(minSize);
}
