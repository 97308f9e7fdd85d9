/*
 * Acts on the newest component of each stack, so callers must check isBack first.
 */
#include "ui/Navigation/BackButton.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

void BackButton::back() {
    if (top().name != "ButtonTake")
        top().require<Button>().onClick();
}

void BackHide::back() {
    if (auto* dialog = top().findBelow<BackDialog>())
        dialog->end();
}
