/*
 * Moves a component through creation, enabling, disabling and its end, and ties its routines and
 * delayed calls to those states. A component becomes live only once it is created, so callers run
 * `create` before `updateLiveness`. Routines stop when their node is hidden, while delayed calls
 * last until `finish`.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Stage.h"

#include <typeindex>
#include <unordered_map>

namespace {

Routine callLater(float seconds, std::function<void()> call) {
    co_await gameSeconds(seconds);
    call();
}

Routine callRepeatedly(float seconds, float interval, std::function<void()> call) {
    // Counted from the first call, so that the frames' rounding does not add up.
    for (double due = stage().time.now + seconds;; due += interval) {
        // `due` is absolute: with seconds 1 and interval 0.5, a first call that wakes at 1.02
        // waits only 0.48 for the next.
        co_await gameSeconds(static_cast<float>(due - stage().time.now));
        call();
    }
}

}  // namespace

void Component::setEnabled(bool on) {
    enabled = on;
    updateLiveness();
}

void Component::destroy() {
    stage().doomedComponents.emplace_back(this);
}

Ref<Job> Component::start(Routine routine) {
    if (!isAlive() || !owner->isActiveInTree())
        return nullptr;
    hasRunJobs = true;
    return stage().scheduler.start(*this, std::move(routine), Job::Lifetime::WhileNodeActive);
}

void Component::stopRoutines() {
    if (hasRunJobs)
        stage().scheduler.stop(*this, Job::Lifetime::WhileNodeActive);
}

Ref<Job> Component::after(float seconds, std::function<void()> call) {
    return startCall(callLater(seconds, std::move(call)));
}

Ref<Job> Component::every(float seconds, float interval, std::function<void()> call) {
    return startCall(callRepeatedly(seconds, interval, std::move(call)));
}

Ref<Job> Component::startCall(Routine routine) {
    if (!isAlive())
        return nullptr;
    hasRunJobs = true;
    return stage().scheduler.start(*this, std::move(routine), Job::Lifetime::WhileOwnerExists);
}

void Component::cancelCalls() {
    if (hasRunJobs)
        stage().scheduler.stop(*this, Job::Lifetime::WhileOwnerExists);
}

void Component::create() {
    // The flag is set before the callback, so a nested `create` from inside `onCreate` does
    // nothing.
    if (isAlive() && !std::exchange(created, true))
        stage().guard(owner, [this] { onCreate(); });
}

void Component::updateLiveness() {
    const bool wanted = created && enabled && isAlive() && owner->isActiveInTree();
    if (wanted == live)
        return;
    // Stored before the callback, so that a nested update wanting the same state returns above
    // instead of calling back twice.
    live = wanted;
    stage().noteChange(*this);
    stage().guard(owner, [this] { live ? onEnable() : onDisable(); });
}

void Component::finish() {
    if (std::exchange(created, false))
        stage().guard(owner, [this] { onDestroy(); });
    // After `onDestroy`, so that calls scheduled there are cancelled too.
    stopRoutines();
    cancelCalls();
}

std::uint16_t Component::numberClass() const {
    // The classes are the program's, not a run's, so their numbers outlive the stage. Main thread only, as the tree is.
    static std::unordered_map<std::type_index, std::uint16_t> numbers;
    // The size is read before the insertion, so the first class gets 1 and 0 stays free for "not
    // numbered yet".
    const auto known = numbers.try_emplace(typeid(*this), static_cast<std::uint16_t>(numbers.size() + 1)).first;
    return classNumber_ = known->second;
}
