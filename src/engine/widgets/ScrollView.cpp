/*
 * Keeps the scroll position in the content node itself: offset() reads it from there and
 * setOffset() writes it back. Between turns of the wheel an axis is moved by a held share in
 * pinned, which layOut() applies again, by the pointer in dragger, or by coast(), which onFrame()
 * runs when neither is set. Beginning a drag or turning the wheel drops the pin, and pin() stops
 * the inertia. The limits for all of them come from range().
 */
#include "engine/widgets/ScrollView.h"

#include "engine/content/Reader.h"
#include "engine/scene/Stage.h"

namespace {

// Rates are per second: what is left falls by a factor of e in 1/rate.
constexpr float frictionRate = 2.5f;
constexpr float brakeRate = 30;  ///< Beyond an end.
constexpr float springRate = 14;
constexpr float velocityRate = 25;  ///< How fast the measured velocity follows the finger.

constexpr float restingSpeed = 8;
constexpr float restingDistance = 0.25f;
constexpr float maxStretch = 160;
constexpr float notchDistance = 90;
constexpr float minThumb = 0.1f;  ///< Of the track.

/// How far the content follows a finger that is `excess` beyond an end.
float stretched(float excess) {
    // Follows at half the finger's pace at first and nears maxStretch without reaching it: 80
    // beyond gives 32, and 320 gives 80.
    return excess * maxStretch / (std::abs(excess) + 2 * maxStretch);
}

}  // namespace

void ScrollView::onCheck(ContentCheck& check) const {
    check.require(content, "a ScrollView needs its content");
    for (const Node* bar : {horizontalBar.get(), verticalBar.get()})
        check.require(!bar || bar->childCount() > 0, "a scroll bar needs a thumb as its first child");
}

Vec2 ScrollView::pull(Vec2 screenPoint) const {
    return view().worldToLocal(screenPoint) * Vec2(-1, 1);
}

float ScrollView::offset(int axis) const {
    const Vec2 at = content->localPosition();
    return axis == 0 ? view().rect().min.x - (at.x + content->rect().min.x)
                     : at.y + content->rect().max.y - view().rect().max.y;
}

void ScrollView::setOffset(int axis, float to) {
    Vec2 position = content->position();
    position[axis] += (to - offset(axis)) * (axis == 0 ? -1 : 1);
    content->setPosition(position);
}

ScrollView::Range ScrollView::range(int axis) const {
    const float excess = content->rect().size()[axis] - view().rect().size()[axis];
    if (excess > 0)
        return {0, excess};
    // Content that fits has a single offset to rest at. With 300 in a view of 400 the excess is
    // -100, so a pivot of 0.5 gives -50, which leaves 50 on either side.
    const float rest = excess * (axis == 0 ? content->pivot().x : 1 - content->pivot().y);
    return {rest, rest};
}

float ScrollView::progress(int axis) const {
    const Range limits = range(axis);
    return limits.length() > 0 ? clamp01(offset(axis) / limits.length()) : 0;
}

void ScrollView::pin(int axis, float progress) {
    if (!scrolls(axis))
        return;
    const Range limits = range(axis);
    pinned[axis] = clamp01(progress);
    velocity[axis] = 0;
    setOffset(axis, blend(limits.first, limits.last, *pinned[axis]));
}

void ScrollView::reveal(const Node& target) {
    // Both centres go through pull(), so the difference is the offset still to go. At offset 100
    // of 400, a target 150 below the middle gives 250 / 400 = 0.625. Near an end pin() clamps
    // this, and the target stays off centre.
    const Vec2 distance = pull(view().worldRect().centre()) - pull(target.worldRect().centre());
    for (const int axis : {0, 1})
        if (scrolls(axis) && range(axis).length() > 0)
            pin(axis, (offset(axis) + distance[axis]) / range(axis).length());
}

bool ScrollView::layOut() {
    // The content may have changed size since the last pass, so a pinned share becomes an offset
    // again before the bars read it.
    for (const int axis : {0, 1})
        if (pinned[axis])
            pin(axis, *pinned[axis]);
    showBar(0, horizontalBar);
    showBar(1, verticalBar);
    return false;
}

void ScrollView::showBar(int axis, Node* bar) const {
    if (!bar || !content)
        return;
    bar->setActive(range(axis).length() > restingDistance);
    if (!bar->isActive())
        return;
    // A view of 400 on content of 1600 gives a thumb of 0.25, which at offset 300 of 1200 spans
    // 0.1875 to 0.4375. The content's size cannot be 0 here, as a shown bar means that it exceeds
    // the view.
    const float length = std::max(minThumb, view().rect().size()[axis] / content->rect().size()[axis]);
    Rect thumb{Vec2(0), Vec2(1)};
    thumb.min[axis] = (1 - length) * (axis == 0 ? horizontalPosition() : verticalPosition());
    thumb.max[axis] = thumb.min[axis] + length;
    bar->child(0).setAnchors(thumb);
}

void ScrollView::onFrame() {
    const float seconds = stage().time.unscaledDelta;
    for (const int axis : {0, 1}) {
        if (!scrolls(axis) || pinned[axis] || seconds <= 0)
            continue;
        if (dragger) {
            const float speed = (offset(axis) - lastOffset[axis]) / seconds;
            // In a frame of 1/60 s the old velocity keeps about 0.66 of the weight. While a finger
            // rests before it lifts, the velocity fades, so the content is not flung.
            velocity[axis] = blend(speed, velocity[axis], std::exp(-velocityRate * seconds));
            lastOffset[axis] = offset(axis);
        } else {
            coast(axis, seconds);
        }
    }
}

void ScrollView::coast(int axis, float seconds) {
    const float moved = offset(axis) + velocity[axis] * seconds;
    const float nearest = range(axis).clamp(moved);
    if (velocity[axis] == 0 && moved == nearest)
        return;
    // In 1/60 s an overshoot of 100 shrinks to about 79. Decay alone would take very long to reach
    // an exact end, so small speeds and distances are snapped, and the early return above can then
    // take over.
    const float excess = (moved - nearest) * std::exp(-springRate * seconds);
    velocity[axis] *= std::exp(-(moved == nearest ? frictionRate : brakeRate) * seconds);
    if (std::abs(velocity[axis]) < restingSpeed)
        velocity[axis] = 0;
    setOffset(axis, std::abs(excess) < restingDistance ? nearest : nearest + excess);
}

void ScrollView::onDisable() {
    // While dragger is set onBeginDrag() turns every pointer away, so one left over would block
    // later drags.
    dragger.reset();
    velocity = Vec2(0);
}

bool ScrollView::wantsDrag(Vec2 direction) const {
    return scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    if (dragger || !content)
        return;
    dragger = event.id;
    pinned[0] = pinned[1] = std::nullopt;
    lastOffset = {offset(0), offset(1)};
    // Measured from where the pointer was before this event's move, so that onDrag() makes up for
    // that move as well.
    grip = lastOffset - pull(event.position - event.delta);
}

void ScrollView::onDrag(const PointerEvent& event) {
    for (const int axis : {0, 1}) {
        if (dragger != event.id || !scrolls(axis))
            continue;
        const float wanted = grip[axis] + pull(event.position)[axis];
        const float nearest = range(axis).clamp(wanted);
        setOffset(axis, nearest + stretched(wanted - nearest));
    }
}

void ScrollView::onEndDrag(const PointerEvent& event) {
    if (dragger == event.id)
        dragger.reset();
}

void ScrollView::onScroll(const PointerEvent& event) {
    // Most wheels turn only one way, which must serve a horizontal list too.
    const Vec2 notches = vertical ? Vec2(event.scroll.x, -event.scroll.y) : Vec2(event.scroll.x - event.scroll.y, 0);
    for (const int axis : {0, 1}) {
        if (!scrolls(axis))
            continue;
        pinned[axis].reset();
        velocity[axis] = 0;
        setOffset(axis, range(axis).clamp(offset(axis) + notches[axis] * notchDistance));
    }
}
