#pragma once

#include "support/Current.h"
#include "support/Math.h"

/// What the game is shown on. Every screen point is in layout units, from the bottom left with y growing upward,
/// scaled so that `designSize` just fits: one side is longer than that unless the screen is 16:9.
class Screen : public Current<Screen> {
public:
    static constexpr Vec2 designSize{1280, 720};

    explicit Screen(int pixelWidth = 1280, int pixelHeight = 720) { resize(pixelWidth, pixelHeight); }

    void resize(int pixelWidth, int pixelHeight) { pixels = Vec2(std::max(pixelWidth, 1), std::max(pixelHeight, 1)); }

    Vec2 pixelSize() const { return pixels; }
    float pixelsPerUnit() const { return std::min(pixels.x / designSize.x, pixels.y / designSize.y); }
    Vec2 size() const { return pixels / pixelsPerUnit(); }
    Rect rect() const { return {Vec2(0), size()}; }
    /// The part that no notch or rounded corner covers, which in a window is all of it.
    Rect safeArea() const { return rect(); }

private:
    Vec2 pixels;
};
