/*
 * Points its camera at a new texture, which getTexture shares.
 */
#include "world/Camera/TopCamera.h"

#include "engine/scene/Node.h"

void TopCamera::onCreate() {
    instance = this;
    cam = &node().require<Camera>();
    cam->target = tex = std::make_shared<RenderTexture>();
}
