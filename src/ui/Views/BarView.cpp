/*
 * Shows a fraction through the image's own fill when there is no mask, or else by shortening the
 * mask over images that keep their full size. onCheck asks for the layout that Build relies on.
 */
#include "ui/Views/BarView.h"

#include "engine/widgets/Image.h"

void BarView::Build(float factor) {
    const float shown = std::isfinite(factor) ? std::max(factor, 0.f) : 0;
    if (!mask) {
        fill->fill = shown;
        return;
    }
    const auto span = [&](float length) { return Rect{Vec2(0), isVertical ? Vec2(1, length) : Vec2(length, 1)}; };
    mask->setAnchors(span(shown));
    // Stretching the images by the inverse undoes the mask's shortening: at 0.25 they span 1 /
    // 0.25 = 4 mask lengths, the whole bar. At 0 this is skipped, as there is nothing to divide
    // by.
    for (Image* image : {fill.get(), limitIndicator.get()})
        if (image && shown > 0)
            image->node().setAnchors(span(1 / shown));
}

void BarView::onCheck(ContentCheck& check) const {
    check.require(fill, "a BarView needs a fill");
    check.require(mask || (!isVertical && !limitIndicator), "this BarView needs a mask");
    for (Image* image : {fill.get(), limitIndicator.get()})
        check.require(!mask || !image || image->node().parent() == mask, "a bar's images must be children of its mask");
}
