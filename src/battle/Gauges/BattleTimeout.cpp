#include "battle/Gauges/BattleTimeout.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Text.h"

namespace {

constexpr float hurrySeconds = 10;
constexpr float panicSeconds = 5;

}  // namespace

void BattleTimeout::start() {
    running = true;
    t = duration;
    showTime();
    node().show();
}

void BattleTimeout::stop() {
    running = false;
    node().hide();
}

void BattleTimeout::onFrame() {
    if (!running)
        return;
    t -= stage().time.unscaledDelta;
    if (shown - t > 1)
        showTime();
    anim->speed = t < panicSeconds ? 1 : t < hurrySeconds ? 0.5f : 0;
}

void BattleTimeout::showTime() {
    shown = t;
    text->text = std::to_string(floorToInt(t + 1));
}
