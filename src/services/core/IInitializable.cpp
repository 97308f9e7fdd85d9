/*
 * Keeps actions in a map until SetInitialized takes them all out and runs them, while a waiting
 * routine polls the flag instead. The keys come from a rising number, so map order is the order of
 * subscription.
 */
#include "services/core/IInitializable.h"

#include "services/core/Tasks.h"

namespace Orrindale::Core {

IInitializable::Subscription IInitializable::Subscribe(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    return waiting.emplace(Subscription{++subscriptions}, std::move(action)).first->first;
}

void IInitializable::Unsubscribe(Subscription subscription) {
    const std::lock_guard lock(mutex);
    waiting.erase(subscription);
}

void IInitializable::RunOnInitialized(std::function<void()> action) {
    if (!initialized)
        Subscribe(std::move(action));
    else if (action)
        action();
}

Routine IInitializable::WaitUntilInitialized(std::stop_token stop) const {
    while (!initialized) {
        if (stop.stop_requested())
            throw TaskCancelled();
        co_await nextFrame();
    }
}

void IInitializable::SetInitialized() {
    // Set before the actions run, so that one which calls RunOnInitialized has its own action run
    // at once.
    initialized = true;
    for (const auto& [subscription, action] : takeWaiting())
        if (action)
            action();
}

// Empties the map under the lock and runs nothing there, so an action may subscribe or unsubscribe
// without a deadlock. Unsubscribing no longer stops an action that has been taken out.
IInitializable::Actions IInitializable::takeWaiting() {
    const std::lock_guard lock(mutex);
    return std::exchange(waiting, {});
}

}  // namespace Orrindale::Core
