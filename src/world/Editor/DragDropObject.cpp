/*
 * Lets the player drag an owned item out of the palette and onto the map. The begin handler makes
 * a copy of the icon at map size, the drag handler moves it and picks its outline, and the end
 * handler asks `Manager` to place the item. A physics step eases the outline and flies a refused
 * copy home. `controlImage` and `returning` hold the state: no copy, a carried copy, or one on its
 * way back.
 */
#include "world/Editor/DragDropObject.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Values/ManagerValues.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Item/MoneyView.h"
#include "ui/Navigation/Panels.h"
#include "world/Editor/Manager.h"
#include "world/TileSystem/TileObject.h"

namespace {

// The share of what is left that one physics step covers.
constexpr float returnEase = 1 / 3.f;
constexpr float outlineEase = 0.1f;

/// Puts the node's left edge that far from its parent's.
void alignLeft(Node& node, float gap) {
    // Subtracting the node's own left edge allows for its pivot: with a parent starting at -50 and
    // a node whose rectangle starts at -20, x becomes -30.
    node.setLocalPosition({node.parent()->rect().min.x + gap - node.rect().min.x, node.localPosition().y});
}

Vec2 sizeOnMap(const Sprite& sprite) {
    return Ref(Camera::main())->toScreen().vector(sprite.worldRect().size());
}

}  // namespace

ItemValues& DragDropObject::item() const {
    return *Ref(ItemsAttrs::get(name));
}

const TileObject& DragDropObject::tile() const {
    return item().o->require<TileObject>();
}

bool DragDropObject::visible() const {
    return item().count > 0;
}

int DragDropObject::getOrder() const {
    return MoneyView::getValueOrder(item().moneyType, item().getValue(), 0);
}

void DragDropObject::onEnable() {
    // No count equals -1, so the first frame is sure to write the text.
    lastCount = -1;
    baseImage->sprite = item().getSprite();
    discardCopy();
    onFrame();
}

void DragDropObject::onDisable() {
    // This test needs `controlImage`, so it precedes the clearing below. A copy that is already
    // flying back has had its palette shown again.
    if (isCarrying())
        showPalette(true);
    if (controlImage)
        std::exchange(controlImage, nullptr)->node().destroy();
}

void DragDropObject::onFrame() {
    // The exchange stores the new count and yields the old one, so the text is rebuilt only on a
    // change.
    if (std::exchange(lastCount, item().count) != item().count)
        countText->text = "x" + std::to_string(lastCount);
    layOutIcon();
}

void DragDropObject::layOutIcon() {
    if (!scale || !Camera::main() || !baseImage->sprite)
        return;
    Node& icon = baseImage->node();
    Node& label = countText->node();
    icon.setRectSize(sizeOnMap(*baseImage->sprite));
    // Sizes are set before the alignment, which reads the rectangles of both the node and its
    // parent.
    node().setRectSize({icon.rect().width() + label.rect().width(), node().rect().height()});
    alignLeft(icon, 0);
    alignLeft(label, icon.rect().width());
}

Vec2 DragDropObject::dropPoint() const {
    const Rect drawing = controlImage->sprite->worldRect(), copy = controlImage->node().worldRect();
    const SpriteRenderer& first = *tile().rotations.at(0).o->getSprites().at(0);
    // Measured from the first sprite's own node, as `drawing` is, so that the two can be
    // subtracted below.
    const Vec2 anchor = tile().getOriginPos() - first.node().worldPosition();
    // An icon that keeps its aspect is as large as its tighter side allows.
    const Vec2 stretch = copy.size() / drawing.size();
    // For a drawing of 2 by 1 units in a copy of 100 by 60, the stretch is (50, 60) and the scale
    // 50. An anchor half a unit below the drawing's centre then lies 25 from the copy's centre.
    return copy.centre() + (anchor - drawing.centre()) * std::min(stretch.x, stretch.y);
}

bool DragDropObject::wantsDrag(Vec2 direction) const {
    const auto* list = node().findAbove<ScrollView>();
    // A drag must be clearly along the list to scroll it, since most that leave it do so at a slant.
    const int along = list && list->horizontal ? 0 : 1;
    // In a vertical list a move of (10, 29) takes the item, as 29 is below 30, while (10, 30)
    // scrolls.
    return !list || std::abs(direction[along]) < 3 * std::abs(direction[1 - along]);
}

void DragDropObject::onBeginDrag(const PointerEvent& event) {
    if (isCarrying() || !visible() || MultiplayerSocial::isView())
        return;
    // A copy still flying home is dropped here, so an entry has one copy at most.
    discardCopy();
    const Node& icon = baseImage->node();
    controlImage = &controlBase->addChild("Carried").add<Image>();
    controlImage->sprite = baseImage->sprite;
    controlImage->mode = baseImage->mode;
    controlImage->node().setSize(sizeOnMap(*baseImage->sprite));
    controlImage->node().setWorldPosition(icon.worldRect().centre());
    // Taken from where the press began, so the grabbed point of the icon stays under the pointer.
    dragOffset = event.pressPosition - icon.worldRect().centre();
    // Hidden, not destroyed: the flight home still aims at the icon's rectangle.
    baseImage->node().hide();
    countText->node().hide();
    showPalette(false);
}

void DragDropObject::onDrag(const PointerEvent& event) {
    if (!isCarrying())
        return;
    controlImage->node().setWorldPosition(event.position - dragOffset);
    const bool inside = m->objectInside(tile(), dropPoint(), item().layer);
    // Off the grid the outline fades in the colour it last had.
    borderSize = inside ? Manager::selectionBorder : 0;
    if (inside)
        controlImage->material.borderColor = m->validObject(tile(), dropPoint(), item().layer)
                                                 ? m->values->itemDragValidColor
                                                 : m->values->itemDragInvalidColor;
}

void DragDropObject::onEndDrag(const PointerEvent&) {
    if (!isCarrying())
        return;
    borderSize = 0;
    // The count is checked again because it may have reached zero during the drag; then nothing is
    // placed.
    returning = !visible() || !m->place(tile(), dropPoint(), item().layer);
    if (!returning) {
        // Its `globalCount` goes on including it.
        --item().count;
        discardCopy();
    }
    showPalette(true);
}

void DragDropObject::onPhysicsStep() {
    if (!controlImage)
        return;
    controlImage->material.borderSize = blend(controlImage->material.borderSize, borderSize, outlineEase);
    if (!returning)
        return;
    // The icon's place is read afresh, because the palette is still sliding back.
    Node& copy = controlImage->node();
    const Vec2 home = baseImage->node().worldRect().centre();
    copy.setWorldPosition(blend(copy.worldPosition(), home, returnEase));
    copy.setSize(blend(copy.size(), baseImage->node().rect().size(), returnEase));
    // Easing covers a third of the gap each time, 90 to 60 to 40, and never quite arrives, so
    // closer than 1 counts as home.
    if (lengthOf(copy.worldPosition() - home) < 1)
        discardCopy();
}

void DragDropObject::showPalette(bool shown) {
    if (auto* panel = area ? area->get<ShowHideArea>() : nullptr)
        panel->setActive(shown);
}

void DragDropObject::discardCopy() {
    if (controlImage)
        std::exchange(controlImage, nullptr)->node().destroy();
    returning = false;
    borderSize = 0;
    baseImage->node().show();
    countText->node().show();
}
