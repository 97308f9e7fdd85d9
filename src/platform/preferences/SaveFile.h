#pragma once

#include "platform/preferences/Preferences.h"

#include <filesystem>
#include <memory>
#include <vector>

struct sqlite3;

/// The file is there and can be read, but what it holds is not a whole save.
struct DamagedSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One SQLite file of preferences. It carries a checksum of its entries, because SQLite notices a broken page but not
/// a changed letter. Failures throw DamagedSave, or std::runtime_error when the fault lies with the disk.
class SaveFile {
public:
    /// Writes a whole new file in place of any that is there, atomically.
    static void create(const std::filesystem::path& file, const Preferences::Entries& entries);
    /// Renames the file and its journal to a name that nothing has yet, and returns that.
    static std::filesystem::path setAside(const std::filesystem::path& file);

    /// Opens an existing file. Nothing in it changes before the first `write`.
    explicit SaveFile(const std::filesystem::path& file);

    Preferences::Entries read();

    struct Change {
        std::string_view key;
        const std::string* value;  ///< Null deletes the entry.
    };

    /// Makes all of the changes or none. With `sync` it waits for the disk.
    void write(const std::vector<Change>& changes, bool sync);

private:
    void apply(const std::vector<Change>& changes);
    void execute(const std::string& sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    bool isWriting = false;
};
