/*
 * Answers taps on simple map objects, removes objects, and judges whether a template could be
 * tapped at a given spot. Both judgements sample the points from tapPoints: isWithinReach asks the
 * map's colliders, and isInPlainView then asks the interface as well.
 */
#include "world/Maps/TapObjects.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Interface.h"
#include "ui/Animations/Motions.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgManager.h"
#include "world/Editor/Manager.h"
#include "world/TileSystem/MapLayer.h"

namespace {

/// Where a finger might land on the circle: its middle, its foot, and halfway to its edges all round.
std::vector<Vec2> tapPoints(const CircleCollider& circle, Vec2 foot) {
    const Vec2 middle = foot + circle.offset;
    // With a radius of 40, the outer four points lie 20 from the middle.
    const float reach = circle.radius / 2;
    return {foot,
            middle,
            middle + Vec2(-reach, 0),
            middle + Vec2(reach, 0),
            middle + Vec2(0, -reach),
            middle + Vec2(0, reach)};
}

}  // namespace

void MapButton::OnClick() {
    if (TutorialManager::isFinish())
        onClick();
}

void ClickTile::OnClick() {
    constexpr float intensity = 0.5f, frequency = 10, duration = 1;
    node().require<Shake>().shake(intensity, frequency, duration);
}

void CommingSoon::press() {
    MsgManager::show(TextLang::get("comming_soon"));
}

void takeOffTheMap(Node& object) {
    auto& tile = object.require<TileObject>();
    // Done while the tile still exists, so that the layer does not keep hold of a destroyed
    // object.
    tile.map->removeObject(&tile);
    object.hide();
    object.destroy();
}

bool isWithinReach(const TileObject& tile, Vec2 foot) {
    const auto* circle = tile.node().get<CircleCollider>();
    return !circle || std::ranges::none_of(tapPoints(*circle, foot), [&](Vec2 tap) {
        const Collider* front = Collider::at(tap, {Layer::Click});
        // The smaller depth is in front, and a tie counts as in the way: a collider at depth 3
        // blocks a circle at 3, but not one at 2.
        return front && front->depth <= circle->depth;
    });
}

bool isInPlainView(const TileObject& tile, Vec2 foot) {
    const auto* circle = tile.node().get<CircleCollider>();
    const Manager* taps = Manager::get();
    // A template without a circle fails here, though it passes isWithinReach.
    if (!circle || !taps || !Camera::main() || !isWithinReach(tile, foot))
        return false;
    return std::ranges::all_of(tapPoints(*circle, foot), [&](Vec2 tap) {
        // The tap must land on the Manager's own node; any control above it gives another result.
        return Interface::current().hitTest(Camera::main()->worldToScreen(tap)) == &taps->node();
    });
}
