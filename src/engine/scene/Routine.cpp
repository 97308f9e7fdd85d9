/*
 * Builds the waits as closures that `Routine::advance` polls before it resumes the coroutine.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Stage.h"

Wait nextFrame() {
    return {[] { return true; }};
}

Wait gameSeconds(float seconds) {
    return {[end = stage().time.now + seconds] { return stage().time.now >= end; }};
}

Wait realSeconds(float seconds) {
    return {[end = stage().time.unscaledNow + seconds] { return stage().time.unscaledNow >= end; }};
}

Routine until(std::function<bool()> condition) {
    while (!condition())
        co_await nextFrame();
}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

bool Routine::advance() {
    promise_type& promise = handle.promise();
    // An unset condition, as before the first run, counts as over.
    if (!handle.done() && (!promise.canResume || promise.canResume()))
        handle.resume();
    // Cleared as it is thrown, so a later call just reports the ended routine.
    if (promise.failure)
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
    return handle.done();
}
