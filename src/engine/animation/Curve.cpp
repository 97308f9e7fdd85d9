/*
 * Maps progress from 0 to 1 onto eased progress, and reads a curve's name from content. The curves
 * start at 0 and end at 1, though the back curves leave that range on the way.
 */
#include "engine/animation/Curve.h"

#include "engine/content/Fields.h"

namespace {

/// Pulls back by a tenth before it sets off.
float inBack(float t) {
    constexpr float pull = 1.70158f;
    return t * t * ((pull + 1) * t - pull);
}

/// Lands early, then hops twice, each time lower.
float bounce(float t) {
    const auto hop = [t](float from, float to, float height) {
        // `u` runs from 0 to 1 within the hop, so the value is 1 at both ends and dips by `height`
        // midway: 0.8 at t = 0.65.
        const float u = (t - from) / (to - from);
        return 1 - height * 4 * u * (1 - u);
    };
    return t < .5f ? 4 * t * t : t < .8f ? hop(.5f, .8f, .2f) : hop(.8f, 1, .05f);
}

}  // namespace

float eased(Ease ease, float t) {
    switch (ease) {
    case Ease::linear: return t;
    case Ease::in: return t * t;
    case Ease::out: return t * (2 - t);
    case Ease::inOut: return t * t * (3 - 2 * t);
    case Ease::inBack: return inBack(t);
    // `inBack` turned around: it overshoots to about 1.1 and then settles on 1.
    case Ease::outBack: return 1 - inBack(1 - t);
    case Ease::bounce: return bounce(t);
    case Ease::step: return t < 1 ? 0 : 1;
    }
    return t;
}

void readValue(Reader& reader, const Source& source, Ease& ease) {
    // The explicit `<Ease>` selects the general template; without it this overload would call
    // itself.
    readValue<Ease>(reader, source, ease);
}
