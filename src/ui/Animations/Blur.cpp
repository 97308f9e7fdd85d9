#include "ui/Animations/Blur.h"

#include "engine/widgets/Image.h"

void Blur::onCheck(ContentCheck& check) const {
    check.require(o0 && !node().isUnder(*o0), "a Blur needs something to trail, and must lie outside it");
    check.require(duration > 0, "a Blur needs a duration");
}

void Blur::onFrame() {
    // What is hidden leaves no trail: its ghosts would show it where it is not.
    if (o0->isActiveInTree()) {
        const auto originals = o0->findAllBelow<Image>(Search::All);
        const auto copies = trail.drop(*o0, 1).findAllBelow<Image>(Search::All);
        for (std::size_t i = 0; i < std::min(originals.size(), copies.size()); ++i) {
            copies[i]->sprite = originals[i]->sprite;
            copies[i]->color = originals[i]->color;
        }
    }
    trail.fade(duration);
}
