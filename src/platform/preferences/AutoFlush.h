#pragma once

#include "engine/scene/Component.h"

/// Stores the preferences' changes within a second, and at once when the game pauses or quits. It runs after every
/// other component, so what it writes is never half of a frame's work.
class AutoFlush : public Component {
public:
    /// Puts one on the stage, for all scenes.
    static void install();

private:
    int runOrder() const override { return 1'000'000; }
    void onLateFrame() override;
    void onPause(bool paused) override;
    void onQuit() override;

    double lastFlush = 0;
};
