#pragma once

#include "engine/scene/Lasting.h"
#include "engine/scene/Stage.h"

namespace Orrindale::Core {

/// Tells the kit that the game is ending, so that nothing new is started then.
class ApplicationUtils {
public:
    static void Initialize() { stage().onQuitting.emplace_back(OnQuitting); }
    static bool IsQuitting() { return *quitting; }

private:
    static void OnQuitting() { *quitting = true; }

    static inline Lasting<bool> quitting;
};

}  // namespace Orrindale::Core
