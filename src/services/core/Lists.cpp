/*
 * Turns a text into a typed list, and tells a JSON array from separated pieces by the first
 * character alone. ParseStringList gives the texts themselves and also does the splitting for the
 * other types, which share parseList and differ only in the function that converts one entry.
 */
#include "services/core/Lists.h"

#include "support/Strings.h"

#include <nlohmann/json.hpp>

namespace Orrindale::Core {
namespace {

// Case does not matter, but other spellings such as "1" or "yes" give nothing, which makes
// parseList throw.
std::optional<bool> parseBool(std::string_view text) {
    const std::string word = lowerCased(text);
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

/// The entries as they are spelt, so that both forms convert by the same rules.
std::vector<std::string> entriesOf(std::string_view text, std::string_view separators) {
    if (!text.starts_with('['))
        return ParseStringList(text, separators);
    std::vector<std::string> entries;
    // An entry is written back as JSON, so true becomes the word true. A quoted entry keeps its
    // quotes: ["true"] is therefore refused as a list of bools.
    for (const auto& entry : nlohmann::json::parse(text))
        entries.push_back(entry.dump());
    return entries;
}

template <class T>
std::vector<T> parseList(std::string_view text, std::string_view separators,
                         std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> values;
    for (const std::string& entry : entriesOf(text, separators)) {
        const std::optional<T> value = parse(entry);
        if (!value)
            throw std::invalid_argument("the list entry '" + entry + "' is not of the type asked for");
        values.push_back(*value);
    }
    return values;
}

}  // namespace

std::vector<std::string> ParseStringList(std::string_view text, std::string_view separators, SplitOptions options) {
    if (text.starts_with('['))
        return nlohmann::json::parse(text).get<std::vector<std::string>>();
    std::vector<std::string> pieces;
    // Runs once more when start equals the size, so that an empty last piece is seen: "a;" gives
    // "a" and "" with None, and "a" alone by default. Without a further separator, end is the size
    // and the next start lies beyond it, which ends the loop. A piece of one blank has a length,
    // so "a, ,b" keeps an empty text in the middle either way.
    for (std::size_t start = 0, end; start <= text.size(); start = end + 1) {
        end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || options == SplitOptions::None)
            pieces.emplace_back(trimmed(text.substr(start, end - start)));
    }
    return pieces;
}

std::vector<bool> ParseBoolList(std::string_view text, std::string_view separators) {
    return parseList(text, separators, parseBool);
}

std::vector<int> ParseIntList(std::string_view text, std::string_view separators) {
    return parseList(text, separators, parseNumber<int>);
}

std::vector<std::int64_t> ParseLongList(std::string_view text, std::string_view separators) {
    return parseList(text, separators, parseNumber<std::int64_t>);
}

std::vector<float> ParseFloatList(std::string_view text, std::string_view separators) {
    return parseList(text, separators, parseNumber<float>);
}

std::vector<double> ParseDoubleList(std::string_view text, std::string_view separators) {
    return parseList(text, separators, parseNumber<double>);
}

}  // namespace Orrindale::Core
