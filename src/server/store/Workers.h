#pragma once

#include "server/store/Database.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

/// Threads that take jobs in turn, each with a connection of its own. The jobs already handed in are finished before
/// the workers are destroyed.
class Workers {
public:
    using Job = std::function<void(Database&)>;

    Workers(int count, const OpenDatabase& open);
    ~Workers();

    /// False, and the job is dropped, when too many are waiting. A job must not throw.
    bool offer(Job job);

private:
    void work(Database& database);

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    bool isClosing = false;
    std::vector<std::jthread> threads;
};
