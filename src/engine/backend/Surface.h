#pragma once

#include "engine/assets/Bitmap.h"

#include <SDL_surface.h>

#include <memory>

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// SDL's image: top row first, and not premultiplied.
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Bitmap toBitmap(SDL_Surface& surface);
Surface toSurface(const Bitmap& bitmap);
