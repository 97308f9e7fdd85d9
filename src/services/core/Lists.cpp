#include "services/core/Lists.h"

#include "support/Strings.h"

#include <nlohmann/json.hpp>

namespace Orrindale::Core {

std::vector<std::string> ParseStringList(std::string_view text, std::string_view separators) {
    if (text.starts_with('['))
        return nlohmann::json::parse(text).get<std::vector<std::string>>();
    std::vector<std::string> pieces;
    for (std::size_t start, end = 0; (start = text.find_first_not_of(separators, end)) != text.npos;) {
        end = text.find_first_of(separators, start);
        pieces.emplace_back(trimmed(text.substr(start, end - start)));
    }
    return pieces;
}

}  // namespace Orrindale::Core
