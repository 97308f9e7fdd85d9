/*
 * Keeps preferences in one SQLite table of blobs, with the sum of the entries' hashes in the
 * file's user_version. A new file is built in memory and put in place whole; an existing one is
 * opened, read and then changed by transactions. Entries and checksum change in the same
 * transaction, so they agree after a commit as after a rollback. SQLite errors go through fail,
 * which tells a damaged save from other trouble.
 */
#include "platform/preferences/SaveFile.h"

#include "support/Files.h"
#include "support/Strings.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace {

constexpr const char* journalSuffix = "-wal";

// The message must be taken from the connection before another call on it replaces the error.
[[noreturn]] void fail(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    // The statements are fixed, so a plain error means that the table is not there.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR)
        throw DamagedSave(sqlite3_errmsg(database));
    throw std::runtime_error(sqlite3_errmsg(database));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        // When this throws, the destructor does not run, but a failed prepare leaves no statement
        // to finalize.
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK)
            fail(database);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    /// Starts over with these parameters, which must outlive the steps.
    Statement& with(std::initializer_list<std::string_view> parameters) {
        // SQLite refuses new parameters for a statement that has been stepped and not reset.
        sqlite3_reset(statement);
        int index = 0;
        for (const std::string_view bytes : parameters)
            sqlite3_bind_blob64(statement, ++index, bytes.data(), bytes.size(), SQLITE_STATIC);
        return *this;
    }

    /// Whether it gave a row.
    bool step() {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            fail(database);
        return result == SQLITE_ROW;
    }

    // The view points into SQLite's own memory and is good only until the next step or reset. An
    // empty blob gives a null pointer with length zero, which makes an empty view.
    std::string_view bytes(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
    }

    int number(int column) const { return sqlite3_column_int(statement, column); }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

/// The file's checksum is the sum of these, so a change costs only the entries that it touches.
std::uint32_t hashOf(std::string_view key, std::string_view value) {
    // Sums wrap at 32 bits and do not depend on order. To change a from 1 to 2, take away the hash
    // of "a=1" and add that of "a=2".
    return fnv1a32({key, "=", value});
}

std::uint32_t storedChecksum(sqlite3* database) {
    Statement query(database, "PRAGMA user_version");
    query.step();
    // SQLite keeps this as a signed number: a checksum of 4294967295 is stored as -1, and the cast
    // turns it back. A new database has 0, which is right for no entries.
    return static_cast<std::uint32_t>(query.number(0));
}

}  // namespace

void SaveFile::create(const std::filesystem::path& file, const Preferences::Entries& entries) {
    // The draft never touches the disk, so a failure while it is filled leaves the old file as it
    // was.
    SaveFile draft(":memory:");
    draft.execute("CREATE TABLE preferences (key BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID");
    std::vector<Change> changes;
    for (const auto& [key, value] : entries)
        changes.push_back({key, &value});
    draft.apply(changes);

    sqlite3_int64 size = 0;
    const std::unique_ptr<void, void (*)(void*)> image(sqlite3_serialize(draft.database.get(), "main", &size, 0),
                                                       sqlite3_free);
    if (!image)
        throw std::bad_alloc();
    // A journal left by an earlier file would be played over this one.
    std::filesystem::remove(file.string() + journalSuffix);
    replaceFile(file, {static_cast<const char*>(image.get()), static_cast<std::size_t>(size)});
}

std::filesystem::path SaveFile::setAside(const std::filesystem::path& file) {
    std::string name;
    // For save.db this tries save.db.damaged-1, then save.db.damaged-2, until a name is free.
    for (int number = 1; name.empty() || std::filesystem::exists(name); ++number)
        name = fmt::format("{}.damaged-{}", file.string(), number);
    std::filesystem::rename(file, name);
    std::error_code mayHaveNone;
    // SQLite finds a journal by the name of its database, so the two must be renamed alike. Having
    // no journal is no error.
    std::filesystem::rename(file.string() + journalSuffix, name + journalSuffix, mayHaveNone);
    return name;
}

SaveFile::SaveFile(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite may give a handle even when opening fails. It is owned before the check, so it is
    // closed when fail throws, after its message has been read.
    database.reset(opened);
    if (result != SQLITE_OK)
        fail(opened);
    // Closing would otherwise move the journal's contents into the file, though nothing had been
    // written.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Exclusive use needs no shared-memory file, so a save can be read on a full disk.
    execute("PRAGMA locking_mode = EXCLUSIVE");
}

Preferences::Entries SaveFile::read() {
    Statement check(database.get(), "PRAGMA integrity_check(1)");
    if (check.step() && check.bytes(0) != "ok")
        throw DamagedSave(std::string(check.bytes(0)));

    Preferences::Entries entries;
    std::uint32_t checksum = 0;
    for (Statement rows(database.get(), "SELECT key, value FROM preferences"); rows.step();) {
        // The hint at the end makes each insertion cheap when the rows come in key order; in
        // another order the result is the same.
        entries.emplace_hint(entries.end(), rows.bytes(0), rows.bytes(1));
        checksum += hashOf(rows.bytes(0), rows.bytes(1));
    }
    if (checksum != storedChecksum(database.get()))
        throw DamagedSave("the checksum is wrong");
    return entries;
}

void SaveFile::write(const std::vector<Change>& changes, bool sync) {
    // Done once, at the first write. The flag is set last, so a failed switch to the journal is
    // tried again, and closing may from now on fold the journal into the file.
    if (!isWriting) {
        execute("PRAGMA journal_mode = WAL");
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        isWriting = true;
    }
    // With this journal, FULL syncs at each commit. NORMAL leaves that to the checkpoints, so a
    // power cut can lose the latest commits but the end of the process does not. It has to be set
    // outside a transaction.
    execute(sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    try {
        apply(changes);
    } catch (...) {
        // The statements of apply are finalized by now. The result is ignored, because there is
        // nothing to roll back if the transaction did not begin.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::apply(const std::vector<Change>& changes) {
    execute("BEGIN IMMEDIATE");
    std::uint32_t checksum = storedChecksum(database.get());
    Statement remove(database.get(), "DELETE FROM preferences WHERE key = ? RETURNING value");
    Statement insert(database.get(), "INSERT INTO preferences VALUES (?, ?)");
    for (const auto& [key, value] : changes) {
        // Gives the old value, if there was one, so that its hash can be taken away. Stepping on
        // to the end finishes the statement, which the commit needs.
        for (remove.with({key}); remove.step();)
            checksum -= hashOf(key, remove.bytes(0));
        // A replaced entry was deleted above and is inserted anew; a null value stops at the
        // deletion.
        if (value) {
            insert.with({key, *value}).step();
            checksum += hashOf(key, *value);
        }
    }
    execute(fmt::format("PRAGMA user_version = {}; COMMIT", static_cast<std::int32_t>(checksum)));
}

void SaveFile::execute(const std::string& sql) {
    if (sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(database.get());
}
