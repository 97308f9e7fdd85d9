#pragma once

#include "server/store/Database.h"
#include "support/wire/Protocol.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class EventLoop;
class Listeners;

/// Puts every request to the tree into one order, on a thread of its own. The requests that arrive during one commit
/// share the next, and nothing is answered or announced before its commit is on the disk. Where the store lets it,
/// the disk is synced beside the next commits, by several threads at once, so that a request waits for one sync only.
///
/// Servers that share a store take turns under one lock. Each turn begins with the journal of what the others changed,
/// so a value read during a turn is exactly as new as the changes announced before it.
class Sequencer {
public:
    /// Runs on the loop.
    using Sequel = std::function<void()>;

    struct Job {
        /// Does the work, and sets `changes` to what it changed. What it throws undoes its whole batch.
        std::function<Sequel(Database&, Json& changes)> run;
        /// Takes the place of the sequel when the batch was undone.
        Sequel failed;
    };

    Sequencer(const OpenDatabase& open, EventLoop& loop, Listeners& listeners);

    void submit(Job job);

private:
    void work(std::stop_token stop);
    void watchOtherServers(std::stop_token stop, Database& watching);
    void keepCheckpoints(std::stop_token stop, Database& copying);
    void finishCheckpoint();
    void keepSyncing(std::stop_token stop);
    /// Lets the sequels out, in the order of their batches, once their batch is on the disk.
    void release(std::vector<Sequel> sequels);
    void runBatch(const std::vector<Job>& jobs);
    /// Adds the announcements of the journal's entries after `position`, and returns the last one's position.
    std::int64_t catchUp(std::vector<Sequel>& sequels);
    Sequel announcement(Json changes);

    EventLoop& loop;
    Listeners& listeners;
    std::unique_ptr<Database> database;
    std::int64_t position = 0;  ///< Of the last journal entry that was announced.

    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<Job> waiting;
    bool isBehind = false;
    /// Set when the other connection has copied the log, so that the rest is little.
    bool isCheckpointDue = false;

    /// The batches that wait for a sync, by their number.
    std::mutex syncMutex;
    std::condition_variable_any syncWanted;
    std::deque<std::pair<std::int64_t, std::vector<Sequel>>> unsynced;
    std::int64_t batchesDone = 0;
    std::int64_t syncStartedAfter = 0;  ///< The number of the last batch that a sync under way covers.
    std::int64_t syncedUpTo = 0;

    std::jthread watcher;
    std::jthread checkpointer;
    std::vector<std::jthread> syncers;
    /// Last, so that it stops first: the others serve it.
    std::jthread worker;
};
