/*
 * Swaps a view for its button, and eases a panel between two positions.
 */
#include "ui/Navigation/Panels.h"

void UpDown::fold(bool isDown) {
    view->setActive(!isDown);
    upButton->setActive(isDown);
}

void ShowHideArea::onEnable() {
    node().setPosition(startPos);
    active = true;
}

void ShowHideArea::onPhysicsStep() {
    const Vec2 target = active ? startPos : startPos + offset;
    // With smooth at 5, 100 units left become 80, then 64.
    node().setPosition(node().position() + (target - node().position()) / smooth);
}
