#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

/// How the results of background work come back: any thread posts, and the stage runs them at the start of a frame.
class MainQueue {
public:
    using Call = std::function<void()>;

    void post(Call call) {
        const std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
    }

    /// What was posted so far, oldest first. What those calls post waits for the next frame.
    std::vector<Call> take() {
        const std::lock_guard lock(mutex);
        return std::exchange(calls, {});
    }

private:
    std::mutex mutex;
    std::vector<Call> calls;
};
