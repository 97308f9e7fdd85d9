#pragma once

#include "support/Color.h"
#include "support/Math.h"

#include <vector>

class Font;

/// One character of a text, once its tags are read.
struct Letter {
    char32_t character;
    std::optional<Color> color;  ///< That of the innermost tag round it.
    float x = 0;                 ///< Ems from the start of its line.
};

/// Follows a "<" that opens no tag. It is dropped from the letters.
constexpr std::string_view tagBreaker = "\u200B";

/// With `tags`, reads `<color=#rrggbb>`, `<color=#rrggbbaa>` and `</color>`. Anything else is shown as it stands.
std::vector<Letter> readLetters(std::string_view text, bool tags);

/// Letters broken into lines. All measures are in ems.
struct TextLayout {
    struct Line {
        std::size_t first, end;
        float width;
    };

    std::vector<Letter> letters;
    std::vector<Line> lines;
    float width = 0;
    bool splitsWord = false;  ///< A word was too long for a line of its own.

    /// Breaks at line ends, and after blanks and hyphens so that no line is wider than `maxWidth`.
    void breakLines(const Font& font, float maxWidth);

private:
    /// Adds the line that begins at `first`, and gives the start of the next.
    std::size_t addLine(const Font& font, std::size_t first, float maxWidth);
};
