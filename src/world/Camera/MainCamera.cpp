#include "world/Camera/MainCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "support/Log.h"

namespace {

constexpr float zoomBand = 0.25f;
constexpr float sizePerNotch = 0.25f;
/// At this size a speed is in world units a second. At any other it crosses the screen in the same time.
constexpr float referenceSize = 3;
/// Layout units a second that a held key drags by.
constexpr float keyDragSpeed = 600;
constexpr float leastSquaredLimits = 0.1f;

}  // namespace

void MainCamera::onCreate() {
    c = this;
    cam = &node().require<Camera>();
    size = startSize = zoom = cam->size;
}

void MainCamera::onCheck(ContentCheck& check) const {
    check.require(dragSmooth > 0 && moveSmooth > 0, "dragSmooth and moveSmooth must be positive");
}

void MainCamera::set(const Rect& bounds, bool teleport) {
    if (!c)
        return;
    Log::info("Camera limits: ({}, {}) to ({}, {})", bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y);
    c->limits = bounds;
    if (teleport)
        MainCamera::teleport(bounds.centre());
    c->speed = c->behind = Vec2(0);
    c->keepInsideLimits();
}

void MainCamera::teleport(Vec2 position) {
    c->node().setWorldPosition(position);
}

float MainCamera::getSize() {
    return c->cam->size;
}

void MainCamera::setSize(float size) {
    c->size = size;
    setZoom(size);
}

void MainCamera::resetSize() {
    if (c)
        setSize(c->startSize);
}

void MainCamera::setZoom(float size) {
    c->zoom = std::clamp(size, (1 - zoomBand) * c->size, (1 + zoomBand) * c->size);
    c->keepInsideLimits();
}

void MainCamera::scroll(Vec2 delta) {
    // From the player's zoom, not from what the limits leave of it.
    setZoom(c->zoom - sizePerNotch * delta.y);
}

void MainCamera::drag(Vec2 delta) {
    const auto touches = Input::current().touches();
    if (touches.size() != 2) {
        c->pinch.reset();
        // The ground under the finger stays under it, whatever the shape of the window.
        if (!c->moveTo)
            c->behind -= delta * (c->sensitivity * 2 * getSize() / Screen::current().size().y);
        return;
    }
    const float distance = lengthOf(touches[0].position - touches[1].position);
    if (distance == 0)
        return;
    if (c->pinch)
        setZoom(c->pinch->startTouchSize * c->pinch->touchDistance / distance);
    else
        c->pinch = Pinch{distance, c->zoom};
}

bool MainCamera::insideCamera(Vec2 point) {
    const Rect view = c->cam->view();
    return view.including(point) == view;
}

Rect MainCamera::getVisibleArea() {
    return c->visibleArea ? c->visibleArea->bounds() : c->cam->view();
}

void MainCamera::onPhysicsStep() {
    speed = moveTo ? (*moveTo - node().worldPosition()) / moveSmooth : Vec2(0);
}

void MainCamera::onFrame() {
    const FrameTime& time = stage().time;
    // It catches up with the finger by the same share of the way in the same time at any frame rate, so it ends up
    // exactly as far as the finger went.
    const Vec2 catchUp = behind * (1 - std::exp(-time.delta / (dragSmooth * FrameTime::physicsStep)));
    behind -= catchUp;
    teleport(node().worldPosition() + catchUp + time.delta * speed * cam->size / referenceSize);
    const Input& input = Input::current();
    if (input.touchCount() != 2)
        pinch.reset();
    if (input.axes() != Vec2(0))
        drag(-keyDragSpeed * time.delta * input.axes());
    // Drags must not pile up while the map stands still.
    if (time.scale == 0)
        behind = Vec2(0);
    if (!moveTo)
        keepInsideLimits();
}

void MainCamera::keepInsideLimits() {
    // The limits cut the zoom afresh for each shape of the window, so a window that was very wide for a moment leaves
    // the view as the player had it.
    cam->size = zoom;
    const Vec2 room = limits.size();
    if (room.x * room.x + room.y * room.y < leastSquaredLimits)
        return;
    Vec2 view = cam->view().size();
    float fit = 1;
    for (const int axis : {0, 1})
        if (room[axis] > 0)
            fit = std::min(fit, room[axis] / view[axis]);
    cam->size *= fit;
    view *= fit;
    Vec2 position = node().worldPosition();
    for (const int axis : {0, 1}) {
        const float slack = std::max(room[axis] - view[axis], 0.f) / 2, middle = limits.centre()[axis];
        const float kept = std::clamp(position[axis], middle - slack, middle + slack);
        // What a finger drags on past an edge is not made up for once it turns back.
        behind[axis] = std::clamp(position[axis] + behind[axis], middle - slack, middle + slack) - kept;
        position[axis] = kept;
    }
    teleport(position);
}

void Landscape::onEnable() {
    MainCamera::set(limits->bounds(), false);
}
