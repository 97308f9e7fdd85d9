#pragma once

#include "engine/assets/Bitmap.h"

#include <string>

/// A TrueType file opened at one size. Measures are whole pixels.
class FontFace {
public:
    /// A character's ink, white, and where its bottom left corner lies from the pen on the baseline.
    struct Shape {
        Bitmap bitmap;
        int left = 0;
        int bottom = 0;
    };

    /// Throws std::runtime_error when the file is no font.
    FontFace(const std::string& file, int pixelsPerEm);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    int ascent() const;
    int descent() const;
    int advance(char32_t character) const;
    int kerning(char32_t left, char32_t right) const;
    Shape shape(char32_t character) const;

private:
    struct _TTF_Font* font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf names its font so
};
