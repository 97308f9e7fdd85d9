/*
 * Selecting hides the borders of the whole group, its own included, before showing its own, so the
 * previous choice needs no record.
 */
#include "ui/Behaviours/SelectButton.h"

#include "engine/scene/Node.h"

void SelectButton::select() {
    for (SelectButton* button : std::vector((*hash)[groupName]))
        if (button)
            setActiveIfSet(button->borderImage, false);
    setActiveIfSet(borderImage, true);
}

void SelectButton::onDestroy() {
    std::erase_if((*hash)[groupName], [&](const SelectButton* button) { return !button || button == this; });
}
