#pragma once

#include "engine/scene/Lasting.h"

#include <utility>
#include <vector>

namespace Orrindale::Core {

/// A service of which each run of the game has one, made on first use.
template <class T>
class ASingleton {
public:
    static T& Instance() {
        static Lasting<T> instance;
        return *instance;
    }
};

/// A service that turns ready once, some time after the start, or never. Others chain their own start on it.
template <class T>
class ASingletonInitializable : public ASingleton<T> {
public:
    bool IsInitialized() const { return initialized; }

    /// Runs the action now if the service is ready, and otherwise when it turns so, after those that waited longer.
    void RunOnInitialized(std::function<void()> action) {
        if (!action)
            return;
        if (initialized)
            action();
        else
            waiting.push_back(std::move(action));
    }

protected:
    /// What an action throws is passed on, and the actions behind it do not run.
    void SetInitialized() {
        initialized = true;
        for (const auto& action : std::exchange(waiting, {}))
            action();
    }

private:
    std::vector<std::function<void()>> waiting;
    bool initialized = false;
};

}  // namespace Orrindale::Core
