/*
 * Turns pointer events into edits of tile objects: a drag moves the object it began on or else the
 * camera, a click selects, and the rotate, remove and colour actions work on the selection. `drag`
 * and `select` are separate states, ended by `drop` and `setSelect`, which also send the objects
 * their messages. Overlays come in two sorts: those marked `all` are copied for each object that
 * wants them, while the rest are single and lent to the selected object.
 */
#include "world/Editor/Manager.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Values/ManagerValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "online/Account/MultiplayerSocial.h"
#include "support/Strings.h"
#include "world/Camera/MainCamera.h"
#include "world/TileSystem/EditableLayers.h"
#include "world/TileSystem/MapLayer.h"
#include "world/TileSystem/TileObjectUI.h"

namespace {

Vec2 toWorld(Vec2 screenPos) {
    return Ref(Camera::main())->screenToWorld(screenPos);
}

/// Where something dropped from the palette would land.
struct DropSite {
    MapLayer* layer = nullptr;  ///< Null when the slot is empty.
    Cell cell;

    // An empty or out-of-range slot leaves `layer` null and `cell` meaningless, so callers test
    // the layer first. They unpack the two fields by position, which ties them to this order.
    DropSite(Vec2 screenPos, int slot) {
        if (slot < 0 || slot >= EditableLayers::slotCount || !EditableLayers::get()[slot])
            return;
        layer = &EditableLayers::get()[slot]->node().require<MapLayer>();
        cell = layer->tileMap().pointToTileRound(toWorld(screenPos));
    }
};

void playIfSet(AudioSource* sound) {
    if (sound)
        sound->play();
}

}  // namespace

void Manager::onDisable() {
    // The move ends before the selection does, so a dragged object hears OnEndMove and then
    // OnDeselect.
    drop();
    isDrag = false;
    setSelect(nullptr);
    // Another manager may have been enabled meanwhile and put itself here; its entry must survive.
    if (m == this)
        m = nullptr;
}

void Manager::onFrame() {
    if (!EditableLayers::isDirt())
        return;
    setSelect(nullptr);
    updateCamera();
}

void Manager::updateCamera() {
    if (const TileMap* grid = EditableLayers::getMap()) {
        const Rect bounds = grid->getBounds();
        // The border is split between opposite sides: a grid 20 wide with a border of 4 gives
        // limits 24 wide, 2 more at each end.
        MainCamera::set(Rect::around(bounds.centre() + offset, bounds.size() + border), true);
    }
}

Node* Manager::colliderAt(Vec2 screenPos) const {
    const Collider* hit = Collider::at(toWorld(screenPos), clickLayer);
    return hit ? &hit->node() : nullptr;
}

void Manager::onBeginDrag(const PointerEvent& event) {
    // Set ahead of the checks, so that a drag of the camera also keeps `onPointerClick` from
    // selecting. That works as long as the click arrives before `onEndDrag` clears the flag.
    isDrag = true;
    if (drag || !event.isPrimary() || MultiplayerSocial::isView())
        return;
    // By now the pointer may have left the object that it went down on.
    const Node* hit = colliderAt(event.pressPosition);
    TileObject* o = hit ? hit->findAbove<TileObject>() : nullptr;
    // Returning with `drag` still null is what hands this drag to the camera.
    if (!o || !o->canMove || !o->map)
        return;
    setSelect(o);
    drag = o;
    dragPointer = event.id;
    // `onDrag` subtracts this, so an object grabbed off its anchor does not jump to the pointer.
    dragOffset = toWorld(event.pressPosition) - o->map->tileMap().tileToPoint(o->i, o->j);
    // `drag` must be set by now: the fading starts from its parent and leaves it out.
    setOthersAlpha(values->othersObjectsAlpha);
    o->node().send("OnStartMove");
}

void Manager::onDrag(const PointerEvent& event) {
    // While an object is held, the movements of other pointers are ignored and do not reach the
    // camera.
    if (!drag) {
        MainCamera::drag(event.delta);
    } else if (drag->map && event.id == dragPointer) {
        const Cell cell = drag->map->tileMap().pointToTileRound(toWorld(event.position) - dragOffset);
        drag->map->moveObject(drag, cell.i, cell.j);
    }
}

void Manager::onEndDrag(const PointerEvent& event) {
    if (event.id == dragPointer)
        drop();
    isDrag = false;
}

void Manager::drop() {
    if (!drag)
        return;
    // This reads `drag`, so it has to run before the exchange clears it. The exchange in turn
    // precedes the message, so a listener that leads back here finds nothing left to drop.
    setOthersAlpha(1);
    std::exchange(drag, nullptr)->node().send("OnEndMove");
}

void Manager::setOthersAlpha(float alpha) {
    for (const auto& sibling : drag->node().parent()->children())
        if (TileObject* other = sibling->get<TileObject>(); other && other != drag)
            other->setAlpha(alpha);
}

void Manager::onPointerClick(const PointerEvent& event) {
    if (Input::current().touchCount() == 2 || isDrag || MultiplayerSocial::isView())
        return;
    Node* hit = colliderAt(event.position);
    // Looked up before the message is sent, and held by a reference, since a listener may remove
    // the object.
    const Ref<TileObject> o = hit ? hit->findAbove<TileObject>() : nullptr;
    if (hit)
        hit->sendUpward("OnClick");
    // The click may have closed this screen.
    setSelect(isLive() && o && o->canSelect ? o.get() : nullptr);
}

void Manager::onScroll(const PointerEvent& event) {
    MainCamera::scroll(event.scroll);
}

// Choosing the object that is already selected runs the whole cycle again, OnDeselect included.
// Null just clears the selection.
void Manager::setSelect(TileObject* o) {
    if (select) {
        select->setBorder(0);
        select->node().send("OnDeselect");
        // Must run while `select` is still the old object, whose slots it empties.
        takeBackOverlays();
    }
    select = o;
    if (o) {
        o->setBorder(selectionBorder);
        o->node().send("OnSelect");
        lendOverlays();
        setActiveIfSet(rotateButton, o->canRotate());
        setActiveIfSet(colorsButton, o->canChangeColor);
    }
    for (TileObjectUI* overlay : UIObjects) {
        if (overlay && !overlay->all) {
            overlay->o = o;
            overlay->node().setActive(o);
        }
    }
    setActiveIfSet(colorsMenu, false);
}

// The shorter list sets the limit, as an object's slots are empty until `createUIObject` sizes
// them.
void Manager::lendOverlays() {
    for (std::size_t slot = 0; slot < std::min(UIObjects.size(), select->UIObjects.size()); ++slot)
        if (UIObjects[slot] && !UIObjects[slot]->all)
            select->UIObjects[slot] = UIObjects[slot];
}

void Manager::takeBackOverlays() {
    // The object's own copies, marked `all`, stay with it.
    for (Ref<TileObjectUI>& overlay : select->UIObjects)
        if (overlay && !overlay->all)
            overlay = nullptr;
}

void Manager::createUIObject(TileObject& o) {
    // One entry for each template, so that slot numbers agree on both sides; slots without a copy
    // stay null.
    o.UIObjects.assign(UIObjects.size(), nullptr);
    for (std::size_t slot = 0; slot < std::min(UIObjects.size(), o.UIactive.size()); ++slot) {
        if (!o.UIactive[slot] || !UIObjects[slot] || !UIObjects[slot]->all)
            continue;
        auto& copy = UIObjects[slot]->node().clone(*UIArea, false).require<TileObjectUI>();
        copy.o = &o;
        copy.node().setScale(1);
        copy.node().setRotation(0);
        copy.node().show();
        o.UIObjects[slot] = &copy;
    }
    // The assignment above has wiped any overlays lent to this object.
    if (select == &o)
        lendOverlays();
}

void Manager::rotateSelect() {
    if (!select || !select->map)
        return;
    select->map->rotateObject(select);
    playIfSet(values->rotateSound);
}

void Manager::removeSelect() {
    if (!select || !select->map)
        return;
    // The selected object may be the one being dragged, and the move must end before its node is
    // destroyed.
    drop();
    // Its `globalCount` already includes those that are placed.
    if (ItemValues* item = ItemsAttrs::get(select->name))
        ++item->count;
    select->map->removeObject(select);
    select->node().destroy();
    setSelect(nullptr);
}

void Manager::showColors() {
    if (colorsMenu)
        colorsMenu->setActive(!colorsMenu->isActive());
}

void Manager::colorSelect(Color color) {
    if (!select)
        return;
    select->setBaseColor(color);
    setActiveIfSet(colorsMenu, false);
}

void Manager::colorSelect(int rgb) {
    // For 0xFF8000 the shifts yield 255, 128 and 0, hence about 1, 0.5 and 0.
    const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xff) / 255.f; };
    colorSelect(Color{channel(16), channel(8), channel(0)});
}

void Manager::colorSelect(const std::string& rgb) {
    // The fields start at 0, 4 and 8, so a shorter number needs padding with spaces, which are
    // trimmed off.
    const auto channel = [&rgb](int start) { return parseNumber<float>(trimmed(rgb.substr(start, 3))).value(); };
    colorSelect(Color{channel(0), channel(4), channel(8)});
}

bool Manager::validObject(const TileObject& o, Vec2 screenPos, int l) const {
    const auto [layer, cell] = DropSite(screenPos, l);
    return layer && layer->validObject(&o, cell.i, cell.j, 0);
}

bool Manager::objectInside(const TileObject& o, Vec2 screenPos, int l) const {
    const auto [layer, cell] = DropSite(screenPos, l);
    return layer && layer->objectInside(&o, cell.i, cell.j, 0);
}

// On false nothing has changed. Taking the item from the player's count is left to the caller,
// which does so only on true.
bool Manager::place(const TileObject& o, Vec2 screenPos, int l) {
    const auto [layer, cell] = DropSite(screenPos, l);
    TileObject* placed = layer ? layer->placeNew(&o, cell.i, cell.j) : nullptr;
    if (!placed)
        return false;
    setSelect(placed);
    playIfSet(values->placeSound);
    return true;
}
