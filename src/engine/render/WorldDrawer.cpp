#include "engine/render/WorldDrawer.h"

#include "engine/render/Camera.h"
#include "engine/render/LiveList.h"
#include "engine/render/SpriteRenderer.h"

#include <bit>
#include <numeric>

namespace {

/// Sorts entries that are nearly in order already by moving each one that is out of place back to where it belongs,
/// unless that takes more moves than a full sort would make. Returns whether anything moved.
template <class Entry>
bool settle(std::vector<Entry>& entries) {
    const auto begin = entries.begin(), end = entries.end();
    const std::size_t budget = entries.size() * std::bit_width(entries.size());
    std::size_t moves = 0;
    auto next = std::is_sorted_until(begin, end);
    if (next == end)
        return false;
    for (; next != end; next = std::is_sorted_until(next, end)) {
        const auto place = std::upper_bound(begin, next, *next);
        if ((moves += next - place) > budget) {
            // What lies before `next` is in order already.
            std::sort(next, end);
            std::inplace_merge(begin, next, end);
            return true;
        }
        std::rotate(place, next, next + 1);
    }
    return true;
}

}  // namespace

void WorldDrawer::draw(const Camera& camera, DrawList& list) {
    const auto& renderers = liveList<SpriteRenderer>();
    const bool regathered = std::exchange(treeRevision, stage().treeRevision()) != stage().treeRevision() ||
                            order.size() != renderers.size();
    if (regathered)
        regather(renderers);
    for (Sorted& entry : order) {
        const SpriteRenderer& renderer = *renderers[entry.treeIndex];
        entry.depth = (std::int64_t(renderer.sortingLayer) << 32) + renderer.sortingOrder;
    }
    if (settle(order) || regathered)
        for (std::size_t place = 0; place < order.size(); ++place)
            renderers[order[place].treeIndex]->drawnAt = place;

    const Affine toScreen = camera.toScreen();
    const Lighting& lighting = Lighting::current();
    for (const Sorted& entry : order)
        renderers[entry.treeIndex]->draw(list, toScreen, lighting);
}

void WorldDrawer::regather(const std::vector<SpriteRenderer*>& renderers) {
    // A stable counting sort by the places where they were last drawn, newcomers after them all.
    const std::size_t count = renderers.size();
    const auto placeOf = [&](std::size_t index) { return std::min<std::size_t>(renderers[index]->drawnAt, count); };
    firstAtPlace.assign(count + 2, 0);
    for (std::size_t index = 0; index < count; ++index)
        ++firstAtPlace[placeOf(index) + 1];
    std::partial_sum(firstAtPlace.begin(), firstAtPlace.end(), firstAtPlace.begin());
    order.resize(count);
    for (std::size_t index = 0; index < count; ++index)
        order[firstAtPlace[placeOf(index)]++].treeIndex = index;
}
