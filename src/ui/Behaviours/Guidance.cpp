/*
 * Places a pointer beside its target, and switches off the buttons in an area while that is
 * enabled.
 */
#include "ui/Behaviours/Guidance.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"

void Arrow::follow() {
    // A negative `child` means the target itself; with no such child, the last corners stay in
    // use.
    if (target && child < target->childCount())
        corners = (child < 0 ? *target : target->child(child)).worldRect();
    node().setWorldPosition(corners.centre() + corners.size() / 2.f * Vec2(xOffset, -yOffset));
}

void BlockArea::onEnable() {
    const Rect area = node().worldRect();
    for (Button* button : stage().findAll<Button>()) {
        // Buttons already off are not recorded, so onDisable() won't switch them on.
        if (button->interactable && area.contains(button->node().worldPosition())) {
            button->interactable = false;
            buttons.emplace_back(button);
        }
    }
}

void BlockArea::onDisable() {
    for (Button* button : std::exchange(buttons, {}))
        if (button)
            button->interactable = true;
}
