/*
 * Splits, trims, lowers and hashes text byte by byte, with no regard to locale. Split and trimmed
 * return views, so the caller's text must outlive them.
 */
#include "support/Strings.h"

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        fields.push_back(text.substr(0, end));
    // What follows the last separator is a field too: "a,,b" gives three, and empty text gives one
    // empty field.
    fields.push_back(text);
    return fields;
}

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    // Bytes of longer UTF-8 characters lie outside A to Z and stay as they are.
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}

namespace {

template <class Hash, Hash offset, Hash prime>
Hash fnv1a(std::initializer_list<std::string_view> parts) {
    Hash hash = offset;
    // Nothing marks the border between parts, so "ab", "c" hashes like "a", "bc".
    for (const std::string_view part : parts)
        for (const unsigned char byte : part)
            hash = (hash ^ byte) * prime;
    return hash;
}

}  // namespace

std::uint32_t fnv1a32(std::initializer_list<std::string_view> parts) {
    return fnv1a<std::uint32_t, 2166136261U, 16777619U>(parts);
}

std::uint64_t fnv1a64(std::initializer_list<std::string_view> parts) {
    return fnv1a<std::uint64_t, 14695981039346656037U, 1099511628211U>(parts);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
