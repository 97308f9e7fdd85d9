/*
 * Turns tagged text into coloured letters and places these in lines. While reading, a stack holds
 * the colours that are open, and its top colours the next letter. breakLines() then calls
 * addLine() until the letters run out, each call giving the start of the next line. A line uses up
 * at least one letter, however narrow the room, so this comes to an end.
 */
#include "engine/widgets/TextLayout.h"

#include "engine/render/Font.h"
#include "support/Utf8.h"

namespace {

constexpr std::string_view openingTag = "<color=";
constexpr std::string_view closingTag = "</color>";

/// Removes a tag from the front of `text`, if one is there, and applies it to the stack of colours.
bool takeTag(std::string_view& text, std::vector<Color>& colors) {
    // A closing tag with no colour open is not taken, nor is an opening one whose colour does not
    // parse. The text is then left untouched, and its characters are read as plain ones.
    if (text.starts_with(closingTag) && !colors.empty()) {
        text.remove_prefix(closingTag.size());
        colors.pop_back();
        return true;
    }
    const std::size_t end = text.starts_with(openingTag) ? text.find('>') : text.npos;
    if (end == text.npos)
        return false;
    const auto color = Color::parse(text.substr(openingTag.size(), end - openingTag.size()));
    if (!color)
        return false;
    text.remove_prefix(end + 1);
    colors.push_back(*color);
    return true;
}

/// French sets these marks off with a blank, as German and French do a per cent sign, which must not leave them alone
/// on a line.
bool clingsToPrevious(char32_t character) {
    return std::u32string_view(U"!?:;»%").find(character) != std::u32string_view::npos;
}

}  // namespace

std::vector<Letter> readLetters(std::string_view text, bool tags) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (text.starts_with(tagBreaker))
            text.remove_prefix(tagBreaker.size());
        else if (tags && takeTag(text, colors))
            continue;
        else if (const char32_t character = takeCharacter(text); character >= U' ' || character == U'\n')
            letters.push_back({character, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return letters;
}

void TextLayout::breakLines(const Font& font, float maxWidth) {
    lines.clear();
    width = 0;
    splitsWord = false;
    for (std::size_t next = 0; next < letters.size();) {
        next = addLine(font, next, maxWidth);
        width = std::max(width, lines.back().width);
    }
}

std::size_t TextLayout::addLine(const Font& font, std::size_t first, float maxWidth) {
    Line line{first, first, 0};  // Up to its last letter that is no blank.
    std::optional<Line> beforeWord;
    std::size_t word = first;
    float pen = 0;
    for (std::size_t i = first; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        const char32_t previous = i > first ? letters[i - 1].character : 0;
        letters[i].x = pen + (previous ? font.kerning(previous, character) : 0);
        if (character == U'\n') {
            lines.push_back(line);
            return i + 1;
        }
        pen = letters[i].x + font.advance(character);
        // Blanks at the end of a line move the pen, but neither break the line nor count in its
        // width.
        if (character == U' ')
            continue;

        // A hyphen that begins the word gives no break, so "-5" stays whole, while "well-known"
        // may part after its hyphen.
        const bool afterHyphen = previous == U'-' && i > word + 1;
        if (line.end > first && (previous == U' ' || afterHyphen) && !clingsToPrevious(character)) {
            beforeWord = line;
            word = i;
        }
        // Take "ab cd" with every character 1 em wide and room for 4. The "d" runs over, so "ab"
        // becomes the line and the next begins at "c", whose x is then set anew. With no earlier
        // place to break, the word is cut before this letter.
        if (pen > maxWidth && line.end > first) {
            splitsWord |= !beforeWord;
            lines.push_back(beforeWord.value_or(line));
            return beforeWord ? word : i;
        }
        line = {first, i + 1, pen};
    }
    lines.push_back(line);
    return letters.size();
}
