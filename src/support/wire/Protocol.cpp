/*
 * Turns text into JSON and back, and checks fields and names. Text or a field of the wrong form
 * ends in a Refusal, while a bad name is only reported as false.
 */
#include "support/wire/Protocol.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

/// Measured before parsing, because copying, comparing and printing a value all recurse.
int nestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Brackets inside a string do not count, and a backslash there skips the next character,
        // so an escaped quote does not end the string. `{"a":[1]}` gives 2 and `{"[":1}` gives 1.
        if (text[i] == '"')
            isQuoted = !isQuoted;
        else if (isQuoted)
            i += text[i] == '\\';
        else if (text[i] == '{' || text[i] == '[')
            deepest = std::max(deepest, ++depth);
        else if (text[i] == '}' || text[i] == ']')
            --depth;
    }
    return deepest;
}

}  // namespace

Json Wire::parse(std::string_view text) {
    if (nestingDepth(text) > maxDepth)
        throw Refusal(Status::Malformed, "the JSON nests too deeply");
    // `false` turns the parser's exceptions off: bad text comes back as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        throw Refusal(Status::Malformed, "the text is not JSON");
    return value;
}

std::string Wire::print(const Json& value) {
    // Gives a single line, as newlines inside texts are escaped. Invalid UTF-8 becomes the
    // replacement character instead of an exception.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const std::string& Wire::textField(const Json& object, const char* name) {
    const auto field = object.find(name);
    if (field == object.end() || !field->is_string())
        throw Refusal(Status::Malformed, fmt::format("\"{}\" must be a text", name));
    // The reference points into `object` and lasts no longer than that does.
    return field->get_ref<const std::string&>();
}

std::int64_t Wire::integerField(const Json& object, const char* name) {
    const auto field = object.find(name);
    // 5 passes, but 5.0 and "5" are refused.
    if (field == object.end() || !field->is_number_integer())
        throw Refusal(Status::Malformed, fmt::format("\"{}\" must be a whole number", name));
    return field->get<std::int64_t>();
}

bool Wire::isValidName(std::string_view name) {
    constexpr std::size_t shortest = 4;
    constexpr std::size_t longest = 19;
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    return name.size() >= shortest && name.size() <= longest && name.find_first_not_of(allowed) == name.npos;
}
