/*
 * Switches a castle between the whole main view and the edit view of single sections, and sets the
 * camera to suit. After toEditMenu a call to setFloor picks the section to show. Separately, a
 * record handed to bake is kept until the grids and any dragonport have loaded, and onFrame then
 * fills it in with the castle's bounds.
 */
#include "world/Castles/Castle.h"

#include "engine/content/Reader.h"
#include "engine/render/SpriteRenderer.h"
#include "world/Camera/MainCamera.h"
#include "world/Castles/CastleScreens.h"
#include "world/Dragons/Dragon.h"
#include "world/Dragons/Dragonport.h"
#include "world/TileSystem/TileMap.h"

#include <numeric>

namespace {

/// How far past the castle the camera may see, on every side.
constexpr float cameraMargin = 2.5f;

// The editor sees a whole room between its bars, unless the furniture would then be too small to pick up.
constexpr float sizePerRoomHeight = 0.76f;
constexpr float leastRoomSize = 3.2f;
constexpr float mostRoomSize = 5.4f;

}  // namespace

TileMap& CastleFloor::grid() const {
    return *Ref(node().findBelow<TileMap>(Search::All));
}

bool CastleFloor::loaded() const {
    return grid().loaded();
}

void CastleFloor::fitCamera() const {
    // The limits of the last view would hold the size down. The editor sets new ones.
    MainCamera::set({}, false);
    // A room 5 high gives 3.8. One 4 high would give 3.04 and is raised to 3.2, and one 8 high
    // would give 6.08 and is held at 5.4.
    MainCamera::setSize(std::clamp(grid().getBounds().height() * sizePerRoomHeight, leastRoomSize, mostRoomSize));
}

void CastleFloor::showAll() {
    setActiveIfSet(baseSprite, showBase);
    node().setActive(!underground);
}

// This only ever hides the part. Bringing it back after editing is the work of
// Castle::showOutside.
void HideInEdit::onFrame() {
    if (*CastleScreenManager::isEdit)
        node().hide();
}

void Castle::onCheck(ContentCheck& check) const {
    check.require(!floors.empty(), "a castle needs a floor");
    // A layout of 1, 2 describes two floors and needs three sections.
    check.require(std::reduce(floorsLayout.begin(), floorsLayout.end()) == std::ssize(floors),
                  "floorsLayout must add up to the number of floors");
}

void Castle::toMainMenu() {
    for (CastleFloor* section : floors)
        section->showAll();
    showOutside(true);
    // The sections and outside parts must be showing by now, because the bounds cover only what
    // shows. The size comes after, since setSize cuts the view to the limits in force at that
    // moment.
    updateBounds();
    MainCamera::setSize(cameraSize);
}

void Castle::toEditMenu() {
    for (CastleFloor* section : floors)
        section->showInEdit();
    showOutside(false);
}

void Castle::showOutside(bool shown) {
    for (HideInEdit* part : node().findAllBelow<HideInEdit>(Search::All))
        part->node().setActive(shown);
}

void Castle::setFloor(int f) {
    for (CastleFloor* section : floors)
        section->node().hide();
    // The index counts sections, not the floors of floorsLayout. at() checks it, so the next line
    // can index directly.
    floors.at(f)->node().show();
    floors[f]->fitCamera();
}

void Castle::updateBounds() {
    const Rect bounds = getBounds();
    MainCamera::set(bounds.grownBy(Vec2(cameraMargin)), false);
    MainCamera::teleport(bounds.centre());
}

Rect Castle::getBounds() const {
    std::optional<Rect> all;
    for (const SpriteRenderer* sprite : node().findAllBelow<SpriteRenderer>()) {
        const Rect box = sprite->bounds();
        // The first sprite's own box starts the union. Starting from a default Rect would stretch
        // the result to take that in as well.
        all = all.value_or(box).including(box.min).including(box.max);
    }
    return all.value_or(Rect());
}

bool Castle::resLoaded() const {
    return std::ranges::all_of(floors, [](const CastleFloor* section) { return section->loaded(); }) &&
           (!dragonport || !dragonport->get() || dragonport->get()->loaded());
}

bool Castle::anyDragon() const {
    return dragonport && dragonport->anyDragon();
}

void Castle::onFrame() {
    // The exchange lets go of the record as it is filled, so it is finished once and later frames
    // skip the loading check.
    if (bakeData && resLoaded())
        *std::exchange(bakeData, nullptr) = {.finished = true, .bounds = getBounds()};
}
