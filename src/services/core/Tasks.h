#pragma once

#include "engine/scene/Routine.h"

namespace Orrindale::Core {

/// Ends a task whose stop token was triggered.
struct TaskCancelled : std::exception {
    const char* what() const noexcept override { return "the task was cancelled"; }
};

/// Runs a task that no component owns: up to its first wait now, and on from the stage's queue once a frame. A failure
/// is logged, and a cancellation is not.
void Forget(Routine task);

}  // namespace Orrindale::Core
