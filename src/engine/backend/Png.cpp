/*
 * Loads and saves pictures with SDL_image, going through an SDL surface each way.
 */
#include "engine/backend/Png.h"

#include "engine/backend/Surface.h"

#include <SDL_image.h>

#include <stdexcept>

std::optional<Bitmap> loadPng(const std::string& file, int level) {
    const Surface surface(IMG_Load(file.c_str()));
    if (!surface)
        return std::nullopt;
    return toBitmap(*surface, level);
}

void savePng(const Bitmap& bitmap, const std::string& file) {
    // The temporary surface lives until the whole condition is evaluated, so it outlasts the save.
    if (IMG_SavePNG(toSurface(bitmap).get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file);
}
