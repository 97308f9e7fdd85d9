#pragma once

#include "support/Math.h"

class Input;
union SDL_Event;

/// Passes an event of the mouse, a finger or the keyboard on to `input`, and ignores any other. `windowSize` is in the
/// points that the mouse is reported in, which on a high-density display are not pixels.
void feedInput(const SDL_Event& event, Vec2 windowSize, Input& input);
