/*
 * Converts between UTF-8 and code points. Decoding always consumes at least one byte, so it ends
 * on malformed text too.
 */
#include "support/Utf8.h"

#include <bit>

namespace {

constexpr char32_t replacement = U'\uFFFD';
/// The least character that takes 2, 3 and 4 bytes.
constexpr char32_t leastOfLength[] = {0x80, 0x800, 0x10000};

bool isScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 has three, so two bytes follow. ASCII gives -1, and a
    // stray continuation byte 0.
    const int tail = std::countl_one(lead) - 1;
    if (tail < 0)
        return lead;
    if (tail < 1 || tail > 3)
        return replacement;
    char32_t character = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        // The byte that breaks the sequence stays in the text and is read as the next character's
        // first.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms, such as 0xC0 0x80 for 0, as well as surrogates.
    return character >= leastOfLength[tail - 1] && isScalarValue(character) ? character : replacement;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int tail = 0;
        while (tail < 3 && character >= leastOfLength[tail])
            ++tail;
        // The cast keeps the low byte: a tail of 2 gives 0x3FE0, hence 0xE0.
        const int marker = tail == 0 ? 0 : 0xFF80 >> tail;
        text += static_cast<char>(marker | character >> (6 * tail));
        while (tail-- > 0)
            text += static_cast<char>(0x80 | (character >> (6 * tail) & 0x3F));
    }
    return text;
}
