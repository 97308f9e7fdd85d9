#pragma once

#include "support/Color.h"
#include "support/Current.h"
#include "support/Math.h"

/// What the game is shown on: the window, or the middle of it. Every screen point is in layout units, from the bottom
/// left with y growing upward, scaled so that `designSize` just fits: one side is longer than that unless the screen
/// is 16:9.
///
/// The layout and its art are made for shapes from `narrowest` to `widest`, 4:3 to 21:9. A window of any other shape
/// shows the game as large as fits at the nearest of them, centred, with bars of `barColor` above and below it or at
/// its sides. Only the painter and the window's input see the bars; to everything else the screen is the game's area.
class Screen : public Current<Screen> {
public:
    static constexpr Vec2 designSize{1280, 720};
    /// Width over height.
    static constexpr float narrowest = 4.f / 3, widest = 21.f / 9;
    /// The ink of the art's outlines, which frames a picture without drawing the eye.
    static constexpr Color barColor{0x2b / 255.f, 0x1d / 255.f, 0x3a / 255.f};

    explicit Screen(int pixelWidth = 1280, int pixelHeight = 720) { resize(pixelWidth, pixelHeight); }

    /// The window's size in pixels.
    void resize(int pixelWidth, int pixelHeight);

    /// The whole window, bars and all.
    Vec2 windowPixelSize() const { return window; }
    /// The game's area in the window, in whole pixels from its bottom left.
    Rect viewport() const { return area; }
    Vec2 pixelSize() const { return area.size(); }
    float pixelsPerUnit() const { return std::min(pixelSize().x / designSize.x, pixelSize().y / designSize.y); }
    Vec2 size() const { return pixelSize() / pixelsPerUnit(); }
    Rect rect() const { return {Vec2(0), size()}; }
    /// The part that no notch or rounded corner covers, which in a window is all of it.
    Rect safeArea() const { return rect(); }

    /// The screen point under a point of the window, given as fractions of its size from its top left, as the mouse
    /// and the fingers report it. A point on a bar lies outside `rect`.
    Vec2 pointAt(Vec2 windowFraction) const;

private:
    Vec2 window;
    Rect area;
};
