#pragma once

#include "engine/scene/Component.h"
#include "support/Math.h"

#include <optional>

class Camera;
class SpriteRenderer;

/// Steers the Camera on its node: it pans after the finger, a moment behind it, zooms within a quarter of a base size
/// either way, glides to a point when told, and keeps the view inside its limits. It moves on game time.
class MainCamera : public Component {
public:
    static inline Ref<MainCamera> c;

    float sensitivity = 1;  ///< How far the ground travels for the finger's way: at 1, as far.
    float dragSmooth = 1;   ///< About how many physics steps the view takes to catch up with the finger.
    float moveSmooth = 1;   ///< About how many seconds a glide takes.
    Ref<SpriteRenderer> visibleArea;

    static MainCamera* get() { return c; }

    /// Sets the limits, and stops. Does nothing without a camera.
    static void set(const Rect& bounds, bool teleport);
    static void teleport(Vec2 position);
    /// Glides there, past the limits if need be, and ignores drags until `unlockMove`.
    static void moveToPos(Vec2 point) { c->moveTo = point; }
    static void unlockMove() { c->moveTo.reset(); }

    /// Half the view's height in world units.
    static float getSize();
    /// Also makes it the base size.
    static void setSize(float size);
    /// Back to the size that it started with. Does nothing without a camera.
    static void resetSize();
    static void setZoom(float size);
    /// By wheel notches.
    static void scroll(Vec2 delta);
    /// Pans by a pointer's move, or pinches while two fingers are down.
    static void drag(Vec2 delta);

    /// The edges count.
    static bool insideCamera(Vec2 point);
    static Rect getVisibleArea();

    void onCheck(ContentCheck& check) const override;

private:
    struct Pinch {
        float touchDistance;
        float startTouchSize;
    };

    void onCreate() override;
    void onPhysicsStep() override;
    void onFrame() override;

    void keepInsideLimits();

    Ref<Camera> cam;
    Rect limits;
    float startSize = 0;
    float size = 0;  ///< The base size.
    float zoom = 0;  ///< The size that the player zoomed to, within the band, before the limits cut it.
    Vec2 speed{0};   ///< Of a glide.
    Vec2 behind{0};  ///< World units that the view has still to travel to catch up with the finger.
    std::optional<Vec2> moveTo;
    std::optional<Pinch> pinch;
};
BOOST_DESCRIBE_STRUCT(MainCamera, (Component), (sensitivity, dragSmooth, moveSmooth, visibleArea))

/// Gives the camera its limits whenever it is enabled.
class Landscape : public Component {
public:
    Ref<SpriteRenderer> limits;

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(Landscape, (Component), (limits))
