#pragma once

#include <future>

/// Frees what it is handed on a thread of its own, a batch at a time. Large pictures go back to the system page by
/// page, which takes milliseconds for a screen's worth of them: far too long for the frame that happens to let them go.
class Disposal {
public:
    Disposal() = default;
    Disposal(const Disposal&) = delete;
    Disposal& operator=(const Disposal&) = delete;
    /// Waits for the last batch to be freed.
    ~Disposal() = default;

    /// Waits for the batch before, if it is still being freed.
    template <class Things>
    void dispose(Things things) {
        if (freeing.valid())
            freeing.wait();
        // Moved out of the task, which the thread that asked may be the one to destroy.
        freeing =
            std::async(std::launch::async, [things = std::move(things)]() mutable { Things gone = std::move(things); });
    }

private:
    std::future<void> freeing;
};
