/*
 * Derives the visible world rectangle from the node's position, `size` and the current screen's
 * shape on every call, so the map to the screen, built on it, follows a resize at once.
 */
#include "engine/render/Camera.h"

#include "engine/render/LiveList.h"
#include "engine/render/Screen.h"

Camera* Camera::main() {
    for (Camera* camera : liveList<Camera>())
        if (!camera->target)
            return camera;
    return nullptr;
}

void Camera::copyView(const Camera& other) {
    node().setWorldPosition(other.node().worldPosition());
    size = other.size;
    background = other.background;
}

Rect Camera::view() const {
    const Vec2 screen = Screen::current().size();
    return Rect::around(node().worldPosition(), 2 * size * Vec2(screen.x / screen.y, 1));
}

Affine Camera::toScreen() const {
    // At 720 layout units of screen height and a size of 2.8125, the scale is 720 / 5.625 = 128.
    const float scale = Screen::current().size().y / (2 * size);
    return {{scale, 0}, {0, scale}, -view().min * scale};
}
