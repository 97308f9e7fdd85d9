#pragma once

#include "support/Random.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Orrindale::Core {

/// The values, with the first `count` places drawn at random from all of them.
template <class T>
std::vector<T> Shuffled(std::vector<T> values, std::size_t count, Random& random) {
    for (std::size_t place = 0; place < std::min(count, values.size()); ++place)
        std::swap(values[place], values[place + random.below(static_cast<int>(values.size() - place))]);
    return values;
}

constexpr std::string_view DefaultListSeparatorCharacters = ",;\n";

/// A JSON array of texts, taken as it is, or else the trimmed pieces between separators, without those of no length.
/// Throws when a text that begins with "[" is no such array.
std::vector<std::string> ParseStringList(std::string_view text,
                                         std::string_view separators = DefaultListSeparatorCharacters);

}  // namespace Orrindale::Core
