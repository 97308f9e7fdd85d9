#include "engine/render/WorldDrawer.h"

#include "engine/render/Camera.h"
#include "engine/render/LiveList.h"
#include "engine/render/SpriteRenderer.h"

void WorldDrawer::draw(const Camera& camera, DrawList& list) {
    const auto& renderers = liveList<SpriteRenderer>();
    if (order.size() != renderers.size()) {
        order.resize(renderers.size());
        for (std::size_t index = 0; index < order.size(); ++index)
            order[index].treeIndex = index;
    }
    for (Sorted& entry : order) {
        const SpriteRenderer& renderer = *renderers[entry.treeIndex];
        entry.depth = (std::int64_t(renderer.sortingLayer) << 32) + renderer.sortingOrder;
    }
    if (!std::is_sorted(order.begin(), order.end()))
        std::sort(order.begin(), order.end());

    const Affine toScreen = camera.toScreen();
    const Lighting& lighting = Lighting::current();
    for (const Sorted& entry : order)
        renderers[entry.treeIndex]->draw(list, toScreen, lighting);
}
