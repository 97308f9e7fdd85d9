/*
 * Workers sleep until a job is queued or the pool stops, then take jobs from the front. The mutex
 * guards both the queue and the stop flag.
 */
#include "support/ThreadPool.h"

#include <algorithm>

ThreadPool::ThreadPool(int count) {
    for (int each = 0; each < count; ++each)
        threads.emplace_back([this] { work(); });
}

ThreadPool::~ThreadPool() {
    {
        const std::scoped_lock lock(mutex);
        // Set under the lock, so that a worker about to sleep cannot miss it.
        isStopping = true;
    }
    hasWork.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

ThreadPool& ThreadPool::shared() {
    // The processor count may be reported as 0, which the clamp turns into one worker.
    static ThreadPool workers(std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, 3));
    return workers;
}

void ThreadPool::give(std::shared_ptr<Task> task) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(task));
    }
    hasWork.notify_one();
}

void ThreadPool::work() {
    for (;;) {
        // Outside the locked block, so the job runs and is let go without holding up the queue.
        std::shared_ptr<Task> task;
        {
            std::unique_lock lock(mutex);
            hasWork.wait(lock, [&] { return isStopping || !waiting.empty(); });
            if (isStopping)
                return;
            task = std::move(waiting.front());
            waiting.pop_front();
        }
        // Nobody else holds a job whose result was let go, and nobody can again.
        if (task.use_count() > 1)
            task->run();
    }
}
