#pragma once

#include "engine/widgets/Widget.h"

/// The root of some widgets. One with no canvas above it keeps its node the size of the screen. Disabling a canvas
/// hides everything below it from drawing, layout and taps, while those components stay live.
class Canvas : public Widget {
public:
    /// Higher is drawn later and tapped first; within one order, the tree's order holds.
    int sortingOrder = 0;
    /// A nested canvas has its parent's order unless this is set. It then escapes the masks above it too.
    bool overrideSorting = false;

private:
    void onEnable() override { layOut(); }
    bool layOut() override;
    void handDown(WidgetContext& context) const override;

    bool isTop() const { return !node().parent()->findAbove<Canvas>(); }
};
BOOST_DESCRIBE_STRUCT(Canvas, (Widget), (sortingOrder, overrideSorting))

/// Fades or locks its node and everything below it.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool interactable = true;  ///< When off, the controls ignore taps but keep their colours.
    bool blocksTaps = true;    ///< When off, taps fall through to whatever is behind.

private:
    void handDown(WidgetContext& context) const override;
};
BOOST_DESCRIBE_STRUCT(CanvasGroup, (Widget), (alpha, interactable, blocksTaps))

/// Clips drawing and taps, on its node and below it, to the node's upright rectangle.
class Mask : public Widget {
private:
    void handDown(WidgetContext& context) const override;
};
BOOST_DESCRIBE_STRUCT(Mask, (Widget), ())

/// Catches taps without showing anything.
class TapArea : public Widget {
private:
    bool isTapTarget() const override { return true; }
};
BOOST_DESCRIBE_STRUCT(TapArea, (Widget), ())

/// Keeps its node on the part of the screen that no notch or rounded corner hides. The parent must fill the screen.
class SafeArea : public Widget {
private:
    void onEnable() override { layOut(); }
    bool layOut() override;
};
BOOST_DESCRIBE_STRUCT(SafeArea, (Widget), ())
