/*
 * A bounded queue feeds the threads: `offer` adds a job at the end, and each `work` loop takes one
 * from the front and runs it on its own connection, with the mutex released.
 */
#include "server/store/Workers.h"

namespace {

constexpr std::size_t maxWaitingJobs = 256;

}  // namespace

Workers::Workers(int count, const OpenDatabase& open) {
    // All are opened first: a thread that already waits could not be stopped if a later connection failed.
    std::vector<std::unique_ptr<Database>> connections;
    while (count-- > 0)
        connections.push_back(open());
    for (auto& connection : connections)
        threads.emplace_back([this, database = std::move(connection)] { work(*database); });
}

// `threads` is the last member and so the first destroyed: its jthreads join after this lock is
// gone and while the queue still exists.
Workers::~Workers() {
    const std::lock_guard lock(mutex);
    isClosing = true;
    changed.notify_all();
}

bool Workers::offer(Job job) {
    const std::lock_guard lock(mutex);
    if (jobs.size() >= maxWaitingJobs)
        return false;
    jobs.push_back(std::move(job));
    changed.notify_one();
    return true;
}

void Workers::work(Database& database) {
    while (true) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return isClosing || !jobs.empty(); });
        if (jobs.empty())
            return;
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job(database);
    }
}
