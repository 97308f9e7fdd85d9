#pragma once

#include <functional>
#include <memory>

/// Has `forget` called when the current run of the game ends.
void forgetAtEndOfRun(std::function<void()> forget);
/// Called by the stage as it goes.
void forgetLastingState();

/// Static state that outlives a scene but not a run of the game: it is made on first use and dropped with the stage,
/// so a restart inside one process, and each test, begins as a new process would. Every static that changes is a
/// Lasting or a Ref.
template <class T>
class Lasting {
public:
    T& operator*() {
        if (!value) {
            value = std::make_unique<T>();
            forgetAtEndOfRun([this] { value.reset(); });
        }
        return *value;
    }

    T* operator->() { return &**this; }

private:
    std::unique_ptr<T> value;
};
