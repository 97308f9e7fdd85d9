#pragma once

#include "engine/assets/Bitmap.h"

#include <SDL_surface.h>

#include <memory>

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// SDL's image: top row first, and not premultiplied.
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Halved `level` times, as `Bitmap::halved` halves. A few rows are converted and halved at a time, so that a large
/// picture wanted at a coarser level is never held at full size beside the surface.
Bitmap toBitmap(SDL_Surface& surface, int level = 0);
Surface toSurface(const Bitmap& bitmap);
