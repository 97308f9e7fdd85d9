/*
 * Watches for the image leaving its list's visible window and then has the renderer release unused
 * art. The time of the last release is shared, so several images leaving together cause one
 * release.
 */
#include "ui/Views/DynamicImages.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ScrollView.h"

void ImageDynamicLoad::onFrame() {
    const bool wasInView = std::exchange(inView, isInView());
    const double now = stage().time.unscaledNow;
    // A departure that comes too soon after a release is dropped, not put off.
    if (wasInView && !inView && now - *lastFreeTime > freeDelay && Renderer::exists()) {
        *lastFreeTime = now;
        Renderer::current().releaseUnused();
    }
}

bool ImageDynamicLoad::isInView() const {
    const auto* list = fixedPos ? nullptr : node().findAbove<ScrollView>();
    return !list || list->content->parent()->worldRect().overlaps(node().worldRect());
}
