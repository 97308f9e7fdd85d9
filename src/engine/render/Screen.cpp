#include "engine/render/Screen.h"

void Screen::resize(int pixelWidth, int pixelHeight) {
    const int width = std::max(pixelWidth, 1), height = std::max(pixelHeight, 1);
    window = Vec2(float(width), float(height));
    // At most one of the two is cut, since the narrowest shape is narrower than the widest.
    const int areaWidth = std::clamp(roundHalfEven(height * double(widest)), 1, width);
    const int areaHeight = std::clamp(roundHalfEven(width / double(narrowest)), 1, height);
    // In whole pixels, so that the game's pixels are the window's.
    const int left = (width - areaWidth) / 2, bottom = (height - areaHeight) / 2;
    area = {Vec2(float(left), float(bottom)), Vec2(float(left + areaWidth), float(bottom + areaHeight))};
}

Vec2 Screen::pointAt(Vec2 windowFraction) const {
    const Vec2 pixel = Vec2(windowFraction.x, 1 - windowFraction.y) * window;
    return (pixel - area.min) / pixelsPerUnit();
}
