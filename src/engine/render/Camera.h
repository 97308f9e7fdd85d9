#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Component.h"
#include "support/Color.h"

#include <memory>

/// A picture of what a camera sees, the size of the screen. It is painted only in frames that show it.
class RenderTexture final : public Picture {
public:
    RenderTexture() : Picture(Vec2(0)) {}

    /// Its pixels never leave the graphics card.
    Bitmap render(int) const override { return {}; }
};

/// An upright, orthographic view of the world, centred on its node. Screen points are in layout units; viewport points
/// run from 0 at the bottom left to 1 at the top right.
class Camera : public Component {
public:
    float size = 2.8125f;  ///< Half the view's height in world units. At this size art is shown as in the interface.
    Color background{0, 0, 0};
    std::shared_ptr<RenderTexture> target;  ///< What it draws into, if not the screen.

    /// The first live camera that draws to the screen, or null.
    static Camera* main();

    /// Takes the other's place, size and background.
    void copyView(const Camera& other);

    /// The part of the world that it sees.
    Rect view() const;
    Affine toScreen() const;
    Vec2 worldToScreen(Vec2 point) const { return toScreen().point(point); }
    Vec2 screenToWorld(Vec2 point) const { return toScreen().inversePoint(point); }
    Vec2 worldToViewport(Vec2 point) const { return (point - view().min) / view().size(); }
    Vec2 viewportToWorld(Vec2 point) const { return view().min + point * view().size(); }
};
BOOST_DESCRIBE_STRUCT(Camera, (Component), (size, background))
