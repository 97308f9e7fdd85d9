/*
 * Drives a pet dragon through three modes on one countdown: it stops, walks, and sometimes waits
 * to perform before stopping again. Frames run the countdown and move the node, while physics
 * steps ease the speed and feed the animator. The direction d outlives a walk, because it still
 * steers the slowing dragon and tells whether it is turned away, in which case it does not
 * perform.
 */
#include "world/Dragons/Dragon.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Collider.h"
#include "engine/scene/Stage.h"
#include "world/Dragons/Dragonport.h"
#include "world/TileSystem/TileSize.h"

namespace {

constexpr const char* specialState = "Special";
constexpr float lookAhead = 0.25f;  ///< World units past its own body.
constexpr float speedEase = 0.1f;   ///< The share of what is left that one physics step covers.
constexpr float performChance = 0.35f;
constexpr float callChance = 0.5f;
constexpr float longestCallDelay = 2.27f;

}  // namespace

void Dragon::onRead() {
    if (name.empty())
        name = node().name;
}

void Dragon::onCheck(ContentCheck& check) const {
    const auto* own = node().get<Animator>();
    check.require(own && node().get<CircleCollider>() && node().findBelow<SpriteRenderer>(),
                  "a dragon needs an Animator, a CircleCollider and a sprite");
    if (own)
        own->requireStates(check, {specialState});
}

void Dragon::onCreate() {
    sprite = node().findBelow<SpriteRenderer>();
    animator = &node().require<Animator>();
    collider = &node().require<CircleCollider>();
}

void Dragon::set(Dragonport& home, SortingLayer layerName, int layerOffset) {
    // Shifts the node so that origin lands where the node was. With the node at (3, 2) and origin
    // at (3, 1), the node moves to (3, 3) and origin to (3, 2). The port must therefore have
    // positioned the node already.
    if (origin)
        node().setWorldPosition(2.f * node().worldPosition() - origin->worldPosition());
    sprite->sortingLayer = layerName;
    sprite->sortingOrder = startOrder = layerOffset;
    port = &home;
}

Vec2 Dragon::vectorOf(Direction direction) {
    const Vec2 axis = direction == AlongWidth || direction == AgainstWidth ? TileSize::width() : TileSize::height();
    return direction == AlongWidth || direction == AlongHeight ? axis : -axis;
}

bool Dragon::isBlocked(Direction direction) const {
    static const LayerMask obstacles{Layer::Default, Layer::Castle};
    // The ray starts at the dragon's centre, so its own radius has to be added to the look-ahead.
    const float reach = collider->radius * lengthOf(node().scale()) + lookAhead;
    return Collider::castRay(node().worldPosition(), vectorOf(direction), reach, obstacles);
}

void Dragon::onFrame() {
    const float delta = stage().time.delta;
    timeLeft -= delta;
    // The countdown starts at 0, so a new dragon sets off on the first frame that takes time. A
    // walk that begins blocked is stopped again by the next check.
    if (mode == Mode::Stopped && timeLeft < 0)
        walk();
    if (mode == Mode::Walking && (timeLeft < 0 || isBlocked(d)))
        stop();
    if (mode == Mode::AboutToPerform && timeLeft < 0)
        perform();
    // Applied in every mode, since a dragon that has just stopped still has speed to lose.
    node().setWorldPosition(node().worldPosition() + vectorOf(d) * actualSpeed * delta);
}

void Dragon::onPhysicsStep() {
    // At speed 1, a walk from rest reaches 0.1 after one step and 0.19 after two.
    actualSpeed = blend(actualSpeed, mode == Mode::Walking ? speed : 0, speedEase);
    animator->set("Speed", actualSpeed);
    animator->set("Dir", isTurnedAway());
}

void Dragon::enter(Mode next) {
    mode = next;
    const float share = stage().random.value();
    // The default walk lasts from 1 to 1.5 seconds. Waiting to perform uses the stop's duration,
    // so the dragon slows down before its show.
    timeLeft =
        mode == Mode::Walking ? moveDuration + moveDurationVar * share : stopedDuration + stopedDurationVar * share;
}

void Dragon::walk() {
    enter(Mode::Walking);
    std::vector ways{AgainstWidth, AlongWidth, AlongHeight, AgainstHeight};
    std::erase_if(ways, [this](Direction way) { return isBlocked(way); });
    // When every way is blocked the old direction stays.
    if (!ways.empty())
        d = ways[stage().random.below(std::ssize(ways))];
    sprite->flipX = vectorOf(d).x < 0;
}

void Dragon::stop() {
    Random& random = stage().random;
    enter(!isTurnedAway() && random.value() < performChance ? Mode::AboutToPerform : Mode::Stopped);
    if (randomSound && random.value() < callChance)
        after(random.range(0, longestCallDelay), [this] { randomSound->play(); });
}

void Dragon::perform() {
    // Restarts the countdown, which gives the performance a full stop's time before the next walk.
    enter(Mode::Stopped);
    animator->play(specialState);
    if (specialSound)
        specialSound->play();
}

void Dragon::OnClick() {
    if (isTurnedAway())
        return;
    // Bypasses enter, which would draw a random wait; with 0 left, the next frame performs.
    mode = Mode::AboutToPerform;
    timeLeft = 0;
}
