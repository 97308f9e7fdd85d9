/*
 * Passes order, colours and materials on to the sprites of one rotation, and finds or builds the
 * collider for taps. The sprites are gathered on first use, and destroyed ones are dropped at
 * every read. The frame work is done once: `onFrame` sets up the collider and its depth and then
 * switches the component off, until `rebuildColl` switches it on again.
 */
#include "world/TileSystem/TileObjectRotation.h"

#include "engine/render/Collider.h"

namespace {

constexpr float faintestHitAlpha = 0.1f;
// A later place gets a smaller depth: order 5 gives -0.05.
constexpr float depthPerOrder = -0.01f;

bool isLocked(const SpriteRenderer& renderer, bool TileObjectSprite::*lock) {
    const auto* locks = renderer.node().get<TileObjectSprite>();
    return locks && locks->*lock;
}

}  // namespace

const std::vector<Ref<SpriteRenderer>>& TileObjectRotation::getSprites() const {
    if (renderers.empty())
        for (SpriteRenderer* renderer : node().findAllBelow<SpriteRenderer>(Search::All))
            renderers.emplace_back(renderer);
    std::erase_if(renderers, [](const SpriteRenderer* renderer) { return !renderer; });
    return renderers;
}

Rect TileObjectRotation::bounds() const {
    const auto& sprites = getSprites();
    // Starting from the first sprite's box keeps the world's origin out of the result.
    Rect box = sprites.empty() ? node().worldRect() : sprites.front()->bounds();
    for (const SpriteRenderer* renderer : sprites)
        box = box.including(renderer->bounds().min).including(renderer->bounds().max);
    return box;
}

bool TileObjectRotation::pointInside(Vec2 p) const {
    return std::ranges::any_of(
        getSprites(), [p](const SpriteRenderer* renderer) { return renderer->pixelAt(p).a > faintestHitAlpha; });
}

bool TileObjectRotation::loaded() const {
    // The collider comes with the first `onFrame`, so a look that is active and has sprites is not
    // ready before that.
    return collider || !node().isActiveInTree() || getSprites().empty();
}

void TileObjectRotation::setLayer(SortingLayer baseLayer, int layerOffset, int index) {
    // Offset 10 and index 2 start at 16, and three sprites take 16 to 18. A fourth unlocked one
    // would get 19, where the next place begins.
    int next = layerOffset + index * maxSprites;
    for (SpriteRenderer* renderer : getSprites()) {
        if (!isLocked(*renderer, &TileObjectSprite::lockOrder)) {
            renderer->sortingLayer = baseLayer;
            renderer->sortingOrder = next++;
        }
    }
    // The depth follows the place and not the sprites' orders: 12 in the same example.
    order = layerOffset + index;
    updateDepth();
}

void TileObjectRotation::setAlpha(float alpha) {
    for (SpriteRenderer* renderer : getSprites())
        renderer->color.a = alpha;
}

void TileObjectRotation::setColor(Color color) {
    for (SpriteRenderer* renderer : colorSprites.empty() ? getSprites() : colorSprites)
        renderer->color = color;
}

void TileObjectRotation::setOverColor(Color color) {
    for (Material* material : unlockedMaterials())
        material->overColor = color;
}

void TileObjectRotation::setBorder(float size) {
    for (Material* material : unlockedMaterials())
        material->borderSize = size;
}

void TileObjectRotation::setMaterial(const Material& material) {
    // A copy for each renderer, so that changing one material later leaves the others alone.
    for (Material* own : unlockedMaterials())
        *own = material;
}

// The pointers lead into the renderers, so use them at once and do not keep them.
std::vector<Material*> TileObjectRotation::unlockedMaterials() const {
    std::vector<Material*> materials;
    for (SpriteRenderer* renderer : getSprites())
        if (!isLocked(*renderer, &TileObjectSprite::lockMaterial))
            materials.push_back(&renderer->material);
    return materials;
}

void TileObjectRotation::show() {
    node().show();
}

void TileObjectRotation::hide() {
    node().hide();
}

void TileObjectRotation::rebuildColl() {
    // It has to be gone before the next `updateColl`, which would otherwise find it and build no
    // new one. A collider that was given stays.
    if (clickColl)
        clickColl->destroyNow();
    setEnabled(true);
}

void TileObjectRotation::onFrame() {
    // The collider comes first, since `updateDepth` does nothing without one.
    updateColl();
    updateDepth();
    setEnabled(false);
}

void TileObjectRotation::updateColl() {
    collider = node().findBelow<Collider>(Search::All);
    if (collider)
        return;
    clickColl = &node().addChild("Click");
    clickColl->layer = Layer::Click;
    auto& outline = clickColl->add<PolygonCollider>();
    for (const SpriteRenderer* renderer : getSprites())
        if (renderer->isLive())
            outline.addOutlinesOf(*renderer);
    collider = &outline;
}

void TileObjectRotation::updateDepth() {
    if (collider)
        collider->depth = order * depthPerOrder;
}
