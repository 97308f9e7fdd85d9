/*
 * Sets text only when asked: setting() reads the letters, breaks the lines and finds the size,
 * then keeps all of it in the mutable cache until the text or a measure differs. Since extent()
 * reads the cache as it stands, setting() has to run before it. The layout is in ems, and
 * cache.size turns it into the node's units on the way out.
 */
#include "engine/widgets/Text.h"

#include "engine/render/Font.h"
#include "support/Utf8.h"

#include <limits>

namespace {

constexpr float outlineEms = 1.f / 8;
constexpr float unbounded = std::numeric_limits<float>::infinity();
/// A text that was measured to fit must not wrap or shrink through rounding.
constexpr float slack = 0.05f;

}  // namespace

std::string Text::escape(std::string_view untrusted) {
    std::string safe;
    // With a breaker after every "<" no tag can match, and readLetters() drops the breakers again.
    for (const char byte : untrusted) {
        safe += byte;
        if (byte == '<')
            safe += tagBreaker;
    }
    return safe;
}

std::string Text::plainText() const {
    std::u32string characters;
    for (const Letter& letter : readLetters(text, richText))
        characters += letter.character;
    return encodeUtf8(characters);
}

Vec2 Text::preferredSize() const {
    setting();
    return extent();
}

float Text::shownSize() const {
    return setting().size;
}

float Text::letterX(std::size_t index) const {
    const auto& letters = setting().layout.letters;
    if (letters.empty())
        return lineStart(0);
    const float ems = index < letters.size() ? letters[index].x
                                             : letters.back().x + Font::current().advance(letters.back().character);
    return lineStart(cache.layout.lines.front().width * cache.size) + ems * cache.size;
}

Text::Measures Text::measures() const {
    Vec2 box = node().rect().size() + slack;
    // Along a fitted axis the node follows the text, so its present size must not limit the lines.
    if (fit == Fit::Width || fit == Fit::Both)
        box.x = unbounded;
    if (fit == Fit::Height || fit == Fit::Both)
        box.y = unbounded;
    return {box, size, minSize, lineSpacing, wrap, richText};
}

const Text::Setting& Text::setting() const {
    const Measures now = measures();
    if (cache.measures == now && cache.text == text)
        return cache;
    cache.text = text;
    cache.measures = now;
    cache.layout.letters = readLetters(text, richText);
    const float least = minSize > 0 ? std::min(minSize, size) : size;
    // Steps down by 1 and ends exactly on the least size: 28, 27, 26.5 for a minSize of 26.5.
    // Without a minSize the first try stands, whether it fits or not. Lines are broken anew each
    // time, as a smaller size leaves more ems to a line.
    for (cache.size = size;; cache.size = std::max(least, cache.size - 1)) {
        cache.layout.breakLines(Font::current(), wrap ? now.box.x / cache.size : unbounded);
        const bool fits = !cache.layout.splitsWord && extent().x <= now.box.x && extent().y <= now.box.y;
        if (fits || cache.size <= least)
            return cache;
    }
}

Vec2 Text::extent() const {
    const float lines = cache.layout.lines.size();
    // Spacing counts only from one line to the next: three lines of 1.2 ems with a spacing of 1.5
    // take 1.2 times (1 + 2 times 1.5), which is 4.8 ems.
    const float height = lines > 0 ? Font::current().lineHeight() * (1 + (lines - 1) * lineSpacing) : 0;
    return Vec2(cache.layout.width, height) * cache.size;
}

float Text::lineStart(float width) const {
    return node().rect().min.x + (node().rect().width() - width) * alignment(align, verticalAlign).x;
}

void Text::paint(const Brush& brush) const {
    // All outlines go first, or the outline of one letter could cover the face of its neighbour.
    if (outline)
        paintLetters(brush, true);
    paintLetters(brush, false);
}

void Text::paintLetters(const Brush& brush, bool asOutline) const {
    const Font& font = Font::current();
    const TextLayout& layout = setting().layout;
    const float em = cache.size;
    const Rect& box = node().rect();
    float baseline = box.max.y - (box.height() - extent().y) * alignment(align, verticalAlign).y - font.ascent() * em;
    for (const TextLayout::Line& line : layout.lines) {
        const float left = lineStart(line.width * em);
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Letter& letter = layout.letters[i];
            const Color face = letter.color ? letter.color->withAlpha(letter.color->a * color.a) : color;
            const Color ink = asOutline ? outlineColor.withAlpha(outlineColor.a * face.a) : face;
            font.draw(brush.list, brush.toScreen, letter.character, {left + letter.x * em, baseline}, em,
                      brush.faded(ink), asOutline ? em * outlineEms : 0, brush.material);
        }
        baseline -= font.lineHeight() * lineSpacing * em;
    }
}
