#pragma once

#include "platform/preferences/Preferences.h"
#include "platform/preferences/SaveFile.h"
#include "support/Files.h"
#include "support/ThreadPool.h"

#include <optional>

/// The preferences of a data folder, which it locks. They are read once and then served from memory.
///
/// Beside the save lies a copy of the last good one, renewed at the start, at the end and now and then between. A
/// damaged save is set aside under another name, and the copy takes its place.
class StoredPreferences : public Preferences {
public:
    static constexpr const char* saveName = "save.db";
    static constexpr const char* copyName = "save-copy.db";

    /// Throws std::runtime_error, with a message for the player, when another game has the folder or when the disk
    /// will not give up the save. Starting without it would pass for a new player, and overwrite it.
    explicit StoredPreferences(const std::filesystem::path& folder);
    /// Flushes.
    ~StoredPreferences() override;

private:
    bool store(const Keys& changed, Durability durability) override;

    bool load(const std::filesystem::path& path);
    void write(const Keys& changed, Durability durability);
    /// Renews the copy here, from the entries as they are now, once one being made on another thread is done.
    void renewCopy();
    /// The same on the engine's workers, unless one is still being made there.
    void renewCopyInBackground();
    /// Waits for the copy given to the workers, if any.
    void finishCopy();
    static void renew(const std::filesystem::path& copy, const Entries& entries);

    FolderLock lock;
    std::filesystem::path savePath;
    std::filesystem::path copyPath;
    std::optional<SaveFile> file;  ///< None until there is a sound file at `savePath`.
    int writesSinceCopy = 0;
    bool isSynced = true;
    bool isFailing = false;
    std::optional<ThreadPool::Job<void>> copying;
};
