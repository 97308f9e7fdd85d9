#include "engine/render/Screen.h"

void Screen::resize(int pixelWidth, int pixelHeight) {
    const int width = std::max(pixelWidth, 1), height = std::max(pixelHeight, 1);
    window = Vec2(float(width), float(height));
    // At most one of the two is cut, since the narrowest shape is narrower than the widest.
    const int areaWidth = std::clamp(roundHalfEven(height * double(widest)), 1, width);
    const int areaHeight = std::clamp(roundHalfEven(width / double(narrowest)), 1, height);
    const Vec2 corner(float((width - areaWidth) / 2), float((height - areaHeight) / 2));
    area = {corner, corner + Vec2(float(areaWidth), float(areaHeight))};
}

Vec2 Screen::pointAt(Vec2 windowFraction) const {
    const Vec2 pixel = Vec2(windowFraction.x, 1 - windowFraction.y) * window;
    return (pixel - area.min) / pixelsPerUnit();
}
