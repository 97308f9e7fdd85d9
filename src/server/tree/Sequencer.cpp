/*
 * One worker thread takes all waiting jobs as a batch, runs them in a single transaction and
 * collects their sequels, which `release` hands to the event loop. On a store of its own, a batch
 * first waits in `unsynced` until a syncer has covered its number; on a shared store it is posted
 * at once. `position` belongs to the worker after construction and moves only when a batch has
 * succeeded. The watcher and the checkpointer have connections of their own and talk to the worker
 * only through flags under `mutex`.
 */
#include "server/tree/Sequencer.h"

#include "server/Clock.h"
#include "server/tree/Listeners.h"
#include "support/Log.h"
#include "support/net/EventLoop.h"

#include <nlohmann/json.hpp>

namespace {

/// How long a watcher waits before it looks whether it should stop, or tries a lost connection again.
constexpr int watchMilliseconds = 250;
/// A commit syncs only the log; copying the log into the store happens this often beside the commits.
constexpr auto checkpointInterval = std::chrono::seconds(1);
/// Syncs that may run at once. A disk takes several as fast as one, and a batch need not wait for the one under way.
constexpr int syncerCount = 3;

// The whole batch becomes one call, so nothing else that is posted to the loop can run between its
// sequels. Empty sequels are skipped because calling an empty `std::function` throws.
auto inTurn(std::vector<Sequencer::Sequel> sequels) {
    return [sequels = std::move(sequels)] {
        for (const Sequencer::Sequel& sequel : sequels)
            if (sequel)
                sequel();
    };
}

}  // namespace

Sequencer::Sequencer(const OpenDatabase& open, EventLoop& loop, Listeners& listeners)
    : loop(loop), listeners(listeners), database(open()) {
    // Entries already in the journal are never announced, as `catchUp` asks only for those beyond
    // this position. It is read before any thread starts, since the worker uses it without a lock.
    position = database->query("SELECT max(position) FROM journal").at(0).integer(0);
    // `open()` runs here and not on the new thread, so a connection that cannot be opened makes
    // the constructor throw. The watcher needs its own, because it blocks on it while the worker
    // uses `database`.
    if (database->isShared())
        watcher = std::jthread([this, watching = open()](std::stop_token stop) { watchOtherServers(stop, *watching); });
    if (database->hasCheckpoints()) {
        database->leaveCheckpoints();
        checkpointer =
            std::jthread([this, copying = open()](std::stop_token stop) { keepCheckpoints(stop, *copying); });
    }
    if (!database->isShared()) {
        database->leaveSyncs();
        for (int i = 0; i < syncerCount; ++i)
            syncers.emplace_back([this](std::stop_token stop) { keepSyncing(stop); });
    }
    // The worker starts after `syncers` is filled, because `release` looks at that vector without
    // a lock.
    worker = std::jthread([this](std::stop_token stop) { work(stop); });
}

void Sequencer::submit(Job job) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(job));
    changed.notify_one();
}

void Sequencer::work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true while jobs are waiting, so they are run
    // before the thread ends.
    while (changed.wait(lock, stop, [&] { return isBehind || !waiting.empty(); })) {
        // The flags are cleared before the batch runs, so a notice that comes during it causes
        // another round instead of being lost.
        const std::vector<Job> batch = std::exchange(waiting, {});
        isBehind = false;
        // A due checkpoint does not wake the worker; it is done after the next batch.
        const bool checkpoints = std::exchange(isCheckpointDue, false);
        lock.unlock();
        runBatch(batch);
        if (checkpoints)
            finishCheckpoint();
        lock.lock();
    }
}

void Sequencer::watchOtherServers(std::stop_token stop, Database& watching) {
    while (!stop.stop_requested()) {
        try {
            if (!watching.awaitAnnouncement(watchMilliseconds))
                continue;
            // Only the flag is set here. Reading the journal is left to the worker, which owns
            // `position`.
            const std::lock_guard lock(mutex);
            isBehind = true;
            changed.notify_one();
        } catch (const std::runtime_error&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(watchMilliseconds));
        }
    }
}

void Sequencer::keepCheckpoints(std::stop_token stop, Database& copying) {
    std::mutex idle;
    std::unique_lock lock(idle);
    std::condition_variable_any stopped;
    // A timeout gives false and leads to another copy; a stop request ends the wait at once and
    // gives true.
    while (!stopped.wait_for(lock, stop, checkpointInterval, [&] { return stop.stop_requested(); })) {
        try {
            copying.checkpoint();
            const std::lock_guard due(mutex);
            isCheckpointDue = true;
        } catch (const std::runtime_error& error) {
            Log::error("The store's log could not be copied: {}", error.what());
        }
    }
}

void Sequencer::finishCheckpoint() {
    try {
        database->checkpoint();
    } catch (const std::runtime_error& error) {
        Log::error("The store's log could not be copied: {}", error.what());
    }
}

void Sequencer::keepSyncing(std::stop_token stop) {
    std::unique_lock lock(syncMutex);
    while (syncWanted.wait(lock, stop, [&] { return batchesDone > syncStartedAfter; })) {
        // Say batch 3 is done and one syncer starts for it, then batch 4 is done and a second
        // starts. If the second ends first, it lets out 3 and 4 together, since its sync began
        // after both commits. The first then finds nothing left, and `max` keeps `syncedUpTo` at
        // 4.
        const std::int64_t covered = syncStartedAfter = batchesDone;
        lock.unlock();
        try {
            database->syncLog();
        } catch (const std::runtime_error& error) {
            // Whether the commits are on the disk is unknown, so none of them may be answered.
            Log::error("The store failed: {}", error.what());
            std::abort();
        }
        lock.lock();
        // Posting happens under `syncMutex`, so two syncers that finish together cannot swap the
        // order of batches.
        syncedUpTo = std::max(syncedUpTo, covered);
        for (; !unsynced.empty() && unsynced.front().first <= syncedUpTo; unsynced.pop_front())
            loop.post(inTurn(std::move(unsynced.front().second)));
    }
}

void Sequencer::release(std::vector<Sequel> sequels) {
    if (syncers.empty())
        return loop.post(inTurn(std::move(sequels)));
    // Also a batch that only read, or failed: its answers may tell of what the batches before it wrote.
    const std::lock_guard lock(syncMutex);
    // The number is given after the commit, so a sync that starts with this number or a higher one
    // is sure to cover the batch.
    unsynced.emplace_back(++batchesDone, std::move(sequels));
    syncWanted.notify_one();
}

void Sequencer::runBatch(const std::vector<Job>& jobs) {
    std::vector<Sequel> sequels;
    std::int64_t reached = position;
    const auto runJobs = [&] {
        // This runs under the tree's lock, so no other server can add an entry before the insert
        // below. If `position` is 40 and others added 41 and 42, this batch's entry becomes 43.
        reached = catchUp(sequels);
        Json entry = Json::array();
        for (const Job& job : jobs) {
            Json changes;
            Sequel sequel = job.run(*database, changes);
            if (!changes.empty() && database->isShared())
                entry.push_back(changes);
            // The announcement goes before the job's own sequel. A `listen` later in the batch
            // therefore joins after it, and is not told again of a change that its value already
            // holds.
            if (!changes.empty())
                sequels.push_back(announcement(std::move(changes)));
            sequels.push_back(std::move(sequel));
        }
        if (entry.empty())
            return;
        database->query("INSERT INTO journal VALUES ($1, $2, $3)", {++reached, Wire::print(entry), unixMillis()});
        database->announce();
    };
    try {
        if (jobs.empty())
            reached = catchUp(sequels);
        else
            database->transact(Database::Lock::Tree, runJobs);
        // Set only after the commit, and past this server's own entry, so that `catchUp` does not
        // announce it a second time.
        position = reached;
    } catch (const std::exception& error) {
        Log::error("The store failed: {}", error.what());
        // The announcements from `catchUp` are dropped too. `position` has not moved, so the next
        // turn reads those entries again.
        sequels.clear();
        for (const Job& job : jobs)
            sequels.push_back(job.failed);
        // No second notice may come for what the other servers changed meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(watchMilliseconds));
        const std::lock_guard lock(mutex);
        // Setting the flag during a stop would keep `work` looping for as long as the store fails.
        isBehind = database->isShared() && !worker.get_stop_token().stop_requested();
    }
    release(std::move(sequels));
}

std::int64_t Sequencer::catchUp(std::vector<Sequel>& sequels) {
    std::int64_t reached = position;
    if (!database->isShared())
        return reached;
    for (const Row& row :
         database->query("SELECT position, changes FROM journal WHERE position > $1 ORDER BY position", {position})) {
        // The entries between were pruned while this server was cut off. Clients that reconnect read afresh.
        if (row.integer(0) != reached + 1)
            sequels.push_back([this] { listeners.dismissAll(); });
        // Following the row, not the count, gives one dismissal for each gap: from 10, row 15
        // dismisses and row 16 does not.
        reached = row.integer(0);
        for (Json& changes : Json::parse(row[1]))
            sequels.push_back(announcement(std::move(changes)));
    }
    return reached;
}

Sequencer::Sequel Sequencer::announcement(Json changes) {
    return [this, changes = std::move(changes)] { listeners.announce(changes); };
}
