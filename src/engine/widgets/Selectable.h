#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/widgets/Widget.h"

/// Base of the controls. Its node's rectangle takes taps, and so does a margin that brings a small one up to
/// `minHitSize`, wherever no other control lies. Pressing shrinks only the picture, so the node's scale is free for
/// animations.
class Selectable : public Widget, public PressHandler, public ClickHandler {
public:
    static constexpr float minHitSize = 88;

    bool interactable = true;
    bool greysOut = true;  ///< Whether it is drawn grey while `interactable` is off.
    float pressedScale = 0.93f;

    /// Its own switch and that of every group above it.
    bool isInteractable() const;
    bool isPressed() const { return presses > 0; }

protected:
    void onDisable() override;

private:
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void handDown(WidgetContext& context) const override;
    bool isTapTarget() const override { return true; }

    /// From 0 at rest to 1 fully pressed.
    float pressDepth() const;

    int presses = 0;
    double releasedAt = -1;
};
BOOST_DESCRIBE_STRUCT(Selectable, (Widget), (interactable, greysOut, pressedScale))
