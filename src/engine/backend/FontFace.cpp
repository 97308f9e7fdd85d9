#include "engine/backend/FontFace.h"

#include "engine/backend/Surface.h"

#include <SDL_ttf.h>

#include <stdexcept>

FontFace::FontFace(const std::string& file, int pixelsPerEm) {
    // The library counts its users.
    TTF_Init();
    font = TTF_OpenFont(file.c_str(), pixelsPerEm);
    if (!font) {
        TTF_Quit();
        throw std::runtime_error("cannot read the font " + file);
    }
    // Hinting would give each size shapes of its own, and text is laid out for all sizes at once.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
}

FontFace::~FontFace() {
    TTF_CloseFont(font);
    TTF_Quit();
}

int FontFace::ascent() const {
    return TTF_FontAscent(font);
}

int FontFace::descent() const {
    return -TTF_FontDescent(font);
}

int FontFace::advance(char32_t character) const {
    int advance = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return advance;
}

int FontFace::kerning(char32_t left, char32_t right) const {
    return TTF_GetFontKerningSizeGlyphs32(font, left, right);
}

FontFace::Shape FontFace::shape(char32_t character) const {
    const Surface line(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!line)
        return {};
    // The surface is one line of text, stretched to the left and upward for a glyph that overhangs there.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const Bitmap bitmap = toBitmap(*line);
    const PixelBox ink = bitmap.inkBox();
    const int baseline = bitmap.height - std::max(ascent(), maxY);
    return {bitmap.cropped(ink), ink.x + std::min(minX, 0), ink.y - baseline};
}
