#include "battle/Gauges/BattleCrazyBar.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "engine/widgets/Image.h"

#include <numbers>

void BattleCrazyBar::stop(int dt) {
    flashStrength = dt == static_cast<int>(HitKind::Fatal) ? 1 : 0.5f;
    flashTime = 0;
    hit();
}

void BattleCrazyBar::onFrame() {
    constexpr float flashSeconds = 0.5f;
    const MonsterCatchManager& battle = *MonsterCatchManager::instance;
    const float seconds = stage().time.unscaledDelta;
    if (isMoving() && !(isPlayerBar ? battle.playerHypnotised() : battle.enemyHypnotised()))
        wander(seconds);
    setLength(maxValue * barSizeFactor);
    showValue();
    steps.run([&] { speed = eased(speed, toSpeed, speedSmooth); });

    flashTime += seconds;
    const float flash = flashStrength * std::sin(std::numbers::pi_v<float> * clamp01(flashTime / flashSeconds));
    barImage->color = blend(baseColor(), Color{}, flash);
}
