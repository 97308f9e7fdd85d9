/*
 * Ties the preferences in memory to a save file and its copy. At the start the save is loaded, or
 * else the copy, or else the entries begin empty. After that each flush comes to store, which
 * writes the changed keys, or a whole new file when none is open. Every so many writes a worker
 * renews the copy, and just one copy is made at a time.
 */
#include "platform/preferences/StoredPreferences.h"

#include "support/Log.h"

#include <utility>

namespace {

/// A running game writes about once a second.
constexpr int writesBetweenCopies = 60;

}  // namespace

StoredPreferences::StoredPreferences(const std::filesystem::path& folder)
    : lock(folder), savePath(folder / saveName), copyPath(folder / copyName) {
    if (!lock.isHeld())
        throw std::runtime_error(fmt::format(
            "the game is already running with the data folder {}; close it, or choose another with --data-dir",
            folder.string()));
    if (load(savePath)) {
        renewCopy();
    } else if (load(copyPath)) {
        Log::warning("Going on from the copy of the last good save");
        // The copy must not take the writes. With no file open, the next write creates a new save
        // from all entries.
        file.reset();
    }
}

StoredPreferences::~StoredPreferences() {
    // The flush has to be here: in the base class's destructor the call would no longer reach this
    // class's store.
    if (flush() && writesSinceCopy > 0)
        renewCopy();
    else
        finishCopy();
}

bool StoredPreferences::load(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path))
        return false;
    try {
        // If opening or reading throws, startFrom is not reached and the entries stay as they
        // were.
        startFrom(file.emplace(path).read());
        return true;
    } catch (const DamagedSave& damage) {
        // Closes the database before its file is renamed.
        file.reset();
        Log::error("A save is damaged ({}), and is kept as {}", damage.what(), SaveFile::setAside(path).string());
        return false;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot read the save {}: {}", path.string(), error.what()));
    }
}

bool StoredPreferences::store(const Keys& changed, Durability durability) {
    // With no changes there is still work when a full flush follows a light one, since the light
    // one's data may not be on the disk yet.
    if (changed.empty() && (isSynced || durability == Durability::Kill))
        return true;
    try {
        write(changed, durability);
    } catch (const std::exception& error) {
        // Only the first of a row of failures is logged, not one for each attempt.
        if (!std::exchange(isFailing, true))
            Log::error("Cannot save, and will keep trying: {}", error.what());
        return false;
    }
    if (std::exchange(isFailing, false))
        Log::info("Saving works again");
    isSynced = durability == Durability::PowerCut;
    // If the last copy is still being made, the count is not reset, so the next write asks again.
    if (++writesSinceCopy >= writesBetweenCopies)
        renewCopyInBackground();
    return true;
}

void StoredPreferences::write(const Keys& changed, Durability durability) {
    // The new file takes all entries, which include the changed ones.
    if (!file) {
        SaveFile::create(savePath, entries());
        file.emplace(savePath);
        renewCopy();
        return;
    }
    std::vector<SaveFile::Change> changes;
    for (const std::string& key : changed)
        changes.push_back({key, find(key)});
    try {
        file->write(changes, durability == Durability::PowerCut);
    } catch (const DamagedSave&) {
        // Memory has everything, so the next attempt writes a new file.
        file.reset();
        SaveFile::setAside(savePath);
        throw;
    }
}

void StoredPreferences::renewCopy() {
    // Two copies at once would write to the same path.
    finishCopy();
    writesSinceCopy = 0;
    renew(copyPath, entries());
}

void StoredPreferences::renewCopyInBackground() {
    // A late game's copy takes 3 ms to make, and the write that comes due is in a frame.
    if (copying && !copying->isReady())
        return;
    writesSinceCopy = 0;
    // The job gets its own copy of the entries, so the game may go on changing them.
    copying = ThreadPool::shared().run([path = copyPath, entries = entries()]() mutable {
        renew(path, entries);
        // Frees the map on the worker, as part of the job, and not when the job object is
        // destroyed.
        const Entries gone = std::move(entries);
    });
}

void StoredPreferences::finishCopy() {
    // A copy that no worker has begun is made here.
    if (copying)
        std::exchange(copying, std::nullopt)->get();
}

void StoredPreferences::renew(const std::filesystem::path& copy, const Entries& entries) {
    try {
        SaveFile::create(copy, entries);
    } catch (const std::exception& error) {
        // The save itself is not touched, so a failure here is no reason to stop.
        Log::warning("Cannot renew the copy of the save: {}", error.what());
    }
}
