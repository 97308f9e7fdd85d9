#pragma once

#include "engine/scene/Routine.h"

#include <atomic>
#include <map>
#include <mutex>
#include <stop_token>

namespace Orrindale::Core {

/// Something that turns ready once, some time after the start, or never. Others chain their own start on it. Any
/// thread may subscribe and unsubscribe; the actions run on the main one.
class IInitializable {
public:
    enum class Subscription {};

    bool IsInitialized() const { return initialized; }

    /// Has the action run when it turns ready, after those that waited longer. Once it is ready, that never comes.
    Subscription Subscribe(std::function<void()> action);
    void Unsubscribe(Subscription subscription);

    /// Runs the action now if it is ready, and otherwise subscribes it.
    void RunOnInitialized(std::function<void()> action);
    /// Looks now and then once a frame. Throws TaskCancelled when stopped first.
    Routine WaitUntilInitialized(std::stop_token stop = {}) const;

protected:
    ~IInitializable() = default;

    /// What an action throws is passed on, and the actions behind it do not run.
    void SetInitialized();

private:
    using Actions = std::map<Subscription, std::function<void()>>;

    Actions takeWaiting();

    std::mutex mutex;
    Actions waiting;
    int subscriptions = 0;
    std::atomic<bool> initialized = false;
};

}  // namespace Orrindale::Core
