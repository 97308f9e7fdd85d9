#pragma once

#include "engine/render/DrawList.h"
#include "support/Current.h"

#include <memory>
#include <string>

/// The game's one typeface. Measures are in ems, to be multiplied by a text's size, and are the same on every screen,
/// so text wraps alike everywhere. Glyphs are rasterised for the pixels that they really cover.
class Font : public Current<Font> {
public:
    /// The font in the current Content's index.
    Font();
    explicit Font(std::string file);
    ~Font();

    float ascent() const;   ///< From the baseline up to the line's top.
    float descent() const;  ///< From the baseline down to the line's bottom; positive.
    float lineHeight() const { return ascent() + descent(); }
    float advance(char32_t character) const;
    /// To add to the advance between two characters; mostly zero or negative.
    float kerning(char32_t left, char32_t right) const;

    /// Draws a character `size` units to the em from `pen`, a point on the baseline, both in the space that `toScreen`
    /// maps. With `outline` its shape is that many units fatter all round: draw a whole text so in ink, and then
    /// again without. A size / 9 suits the game's look.
    void draw(DrawList& list, const Affine& toScreen, char32_t character, Vec2 pen, float size, Color color,
              float outline = 0, const Material& material = {}) const;

    /// Forgets the glyphs that have not been drawn since the call `calls` + 1 calls before this one, the largest first,
    /// until those left of them hold no more than `inkKept` bytes of ink; and closes the sizes that no glyph drawn
    /// since then needs. Text that grows and shrinks would otherwise keep every size that it passed through open.
    void forgetUndrawn(int calls, std::int64_t inkKept = 0);

    /// What the cache holds: glyphs, the bytes of their ink, and the sizes that the file is open at.
    struct Holding {
        int glyphs = 0;
        std::int64_t inkBytes = 0;
        int sizes = 0;
    };
    Holding holding() const;

private:
    struct Cache;

    std::unique_ptr<Cache> cache;
};
