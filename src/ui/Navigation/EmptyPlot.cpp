/*
 * Recounts the castles every frame, so the views follow any change.
 */
#include "ui/Navigation/EmptyPlot.h"

#include "core/Possessions/CastleAttrs.h"

void EmptyPlot::onFrame() {
    const bool isEmpty = CastleAttrs::countAvailables() == 0;
    for (Node* view : views)
        view->setActive(isEmpty);
}
