#pragma once

#include "engine/scene/Stage.h"

/// Physics steps on real time, for what must ease at one pace while a battle holds game time.
class FixedSteps {
public:
    /// Call it once a frame.
    template <class Step>
    void run(const Step& step) {
        for (fixedTime += stage().time.unscaledDelta; fixedTime > FrameTime::physicsStep;
             fixedTime -= FrameTime::physicsStep)
            step();
    }

private:
    float fixedTime = 0;
};

/// One step's share of the way to `target`.
inline float eased(float value, float target, float smooth) {
    return value + (target - value) / smooth;
}
