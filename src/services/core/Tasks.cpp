/*
 * Steps a routine through the stage's queue, where each posted step shares ownership of it. Once
 * it finishes or throws, nothing more is posted and the last owner frees it.
 */
#include "services/core/Tasks.h"

#include "engine/scene/Stage.h"
#include "support/Log.h"

namespace Orrindale::Core {
namespace {

void drive(const std::shared_ptr<Routine>& task) {
    try {
        if (!task->advance())
            stage().queue.post([task] { drive(task); });
    } catch (const TaskCancelled&) {
        // Whoever cancelled it knows already.
    } catch (const std::exception& error) {
        Log::error("{}", error.what());
    }
}

}  // namespace

void Forget(Routine task) {
    drive(std::make_shared<Routine>(std::move(task)));
}

}  // namespace Orrindale::Core
