/*
 * Gives a grid object its footprint, its looks and its screen overlays. The footprint is read from
 * the mask of a rotation, while colours, border, alpha and draw order go to the looks of all
 * rotations, so that turning has only to switch nodes on and off. Overlays are requested from the
 * current editor late in the frame, follow their points on the screen, and are dropped when the
 * editor changes or the object is disabled.
 */
#include "world/TileSystem/TileObject.h"

#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"
#include "world/Editor/Manager.h"
#include "world/TileSystem/MapLayer.h"
#include "world/TileSystem/TileObjectUI.h"

void TileObject::onRead() {
    if (name.empty())
        name = node().name;
    const auto isBlank = [](const SpriteRenderer* renderer) { return !renderer || !renderer->sprite; };
    // A shared template has a place for a tint, which not every item fills.
    if (shown() && !shown()->colorSprites.empty() && std::ranges::all_of(shown()->colorSprites, isBlank))
        canChangeColor = false;
}

void TileObject::onCheck(ContentCheck& check) const {
    check.require(lines > 0 && cols > 0 && height >= 0, "its box is empty");
    check.require(!rotations.empty(), "it has no rotation");
    // An empty mask means a full box. Any other needs one entry a cell, 6 for 2 lines of 3
    // columns, or `getSpace` would read past its end.
    for (const ObjectRotation& each : rotations)
        check.require(each.space.empty() || std::ssize(each.space) == std::ptrdiff_t(lines) * cols,
                      "a mask does not fit its box");
}

TileObject& TileObject::instantiate() const {
    return cloneOf(*this, stage().backstage());
}

bool TileObject::getSpace(int a, int b, int r) const {
    const auto& space = rotations.at(r).space;
    return space.empty() || space.at(b + a * cols);
}

std::vector<Cell> TileObject::cellsAt(Cell anchor, int r) const {
    std::vector<Cell> occupied;
    for (int a = 0; a < lines; ++a)
        for (int b = 0; b < cols; ++b)
            if (getSpace(a, b, r))
                occupied.push_back(anchor + Cell{a, b});
    return occupied;
}

std::vector<TileObjectRotation*> TileObject::looks() const {
    std::vector<TileObjectRotation*> present;
    for (const ObjectRotation& each : rotations)
        if (each.o)
            present.push_back(each.o);
    return present;
}

// Goes round to 0 after the last rotation. `cells` depends on the rotation, so an object on a
// multi-cell layer must be taken off before this and added again after it.
void TileObject::rotate() {
    rotation = hasRotation(rotation + 1) ? rotation + 1 : 0;
    updateSprite();
}

void TileObject::updateSprite() {
    // The current one is not switched off and on, which would restart its animations at every move.
    for (TileObjectRotation* look : looks())
        look->node().setActive(look == shown());
}

void TileObject::show() {
    if (shown())
        shown()->show();
}

void TileObject::hide() {
    for (TileObjectRotation* look : looks())
        look->hide();
}

Vec2 TileObject::tileToWorld(int line, int column) const {
    // Needs `map` to be set. For a tile point of (10, 4) and an `originPos` of (1, 0.5) the node
    // goes to (9, 3.5).
    return map->tileMap().tileToPoint(line, column) - originPos;
}

Vec2 TileObject::getOriginPos() const {
    return node().toWorld().point(originPos);
}

bool TileObject::pointInside(Vec2 p) const {
    return shown() && shown()->pointInside(p);
}

bool TileObject::loaded() const {
    return std::ranges::all_of(looks(), &TileObjectRotation::loaded);
}

void TileObject::setDrawOrder(SortingLayer baseLayer, int layerOffset, int index) {
    for (TileObjectRotation* look : looks())
        look->setLayer(baseLayer, layerOffset, index);
}

void TileObject::setAlpha(float alpha) {
    for (TileObjectRotation* look : looks())
        look->setAlpha(alpha);
}

void TileObject::setColor(Color overColor) {
    color = overColor;
    updateColor();
}

void TileObject::setBaseColor(Color tint) {
    baseColor = tint;
    updateColor();
}

void TileObject::setBorder(float size) {
    border = size;
    updateColor();
}

void TileObject::updateColor() {
    for (TileObjectRotation* look : looks()) {
        // This replaces the sprites' whole colour, alpha included, so a `setAlpha` that should
        // last has to come after it.
        if (canChangeColor)
            look->setColor(baseColor);
        look->setOverColor(color);
        look->setBorder(border);
    }
}

// The copy replaces the over-colour and the border size too, so `updateColor` has to follow for
// the object's own to show.
void TileObject::updateMaterial() {
    if (material)
        for (TileObjectRotation* look : looks())
            look->setMaterial(*material);
}

void TileObject::onLateFrame() {
    if (UIPoints.empty())
        return;
    // Losing the editor counts as a change too: the overlays go, and nothing more is done until
    // there is another.
    if (manager.get() != Manager::get()) {
        destroyUI();
        manager = Manager::get();
        if (manager)
            manager->createUIObject(*this);
    }
    const Camera* camera = Camera::main();
    for (std::size_t slot = 0; camera && slot < UIObjects.size(); ++slot)
        if (UIObjects[slot])
            UIObjects[slot]->node().setWorldPosition(camera->worldToScreen(overlayPoint(slot)));
}

Vec2 TileObject::overlayPoint(std::size_t slot) const {
    if (slot < UIPoints.size() && UIPoints[slot])
        return UIPoints[slot]->worldPosition();
    // A gap puts the overlay halfway up the right edge: a box from (0, 0) to (4, 2) gives (4, 1).
    const Rect box = shown() ? shown()->bounds() : node().worldRect();
    return {box.max.x, box.centre().y};
}

void TileObject::onDisable() {
    // The label of a hidden object would stay behind on the screen.
    destroyUI();
    // With the editor forgotten, the next late frame asks for overlays again.
    manager = nullptr;
}

void TileObject::destroyUI() {
    // Overlays without `all` are on loan, so they are let go but not destroyed.
    for (TileObjectUI* overlay : std::exchange(UIObjects, {}))
        if (overlay && overlay->all)
            overlay->node().destroy();
}
