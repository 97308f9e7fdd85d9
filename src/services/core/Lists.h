#pragma once

#include "support/Random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrindale::Core {

template <class Collection>
bool IsNullOrEmpty(const std::optional<Collection>& collection) {
    return !collection || collection->empty();
}

/// Fills the places from `from` up to `until`, or with a negative one to the end, by drawing from all the values at and
/// behind each.
template <class T>
void Shuffle(std::vector<T>& values, Random& random, int from = 0, int until = -1) {
    const int count = static_cast<int>(values.size());
    const int limit = until < 0 || until > count ? count - 1 : until;
    for (int place = from; place < limit; ++place)
        std::swap(values[place], values[place + random.below(count - place)]);
}

template <class T>
std::vector<T> Shuffled(std::vector<T> values, Random& random, int from = 0, int until = -1) {
    Shuffle(values, random, from, until);
    return values;
}

constexpr std::string_view DefaultListSeparatorCharacters = ",;\n";

/// What becomes of a piece of no length, before any trimming.
enum class SplitOptions { None, RemoveEmptyEntries };

/// A JSON array of texts, taken as it is, or else the trimmed pieces between separators. Throws when a text that
/// begins with "[" is no such array.
std::vector<std::string> ParseStringList(std::string_view text,
                                         std::string_view separators = DefaultListSeparatorCharacters,
                                         SplitOptions options = SplitOptions::RemoveEmptyEntries);

// The same two forms for other types. One entry that does not convert makes the whole call throw.
std::vector<bool> ParseBoolList(std::string_view text, std::string_view separators = DefaultListSeparatorCharacters);
std::vector<int> ParseIntList(std::string_view text, std::string_view separators = DefaultListSeparatorCharacters);
std::vector<std::int64_t> ParseLongList(std::string_view text,
                                        std::string_view separators = DefaultListSeparatorCharacters);
std::vector<float> ParseFloatList(std::string_view text, std::string_view separators = DefaultListSeparatorCharacters);
std::vector<double> ParseDoubleList(std::string_view text,
                                    std::string_view separators = DefaultListSeparatorCharacters);

}  // namespace Orrindale::Core
