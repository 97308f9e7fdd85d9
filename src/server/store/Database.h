#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Bytes that need not be text.
struct Blob {
    std::string_view bytes;
};

/// One row of a result. Every column reads as text, and NULL as the empty text.
struct Row : std::vector<std::string> {
    std::int64_t integer(std::size_t column) const;
};

/// One connection to the store, for one thread at a time. Statements are written once, in the SQL that SQLite and
/// PostgreSQL share, with $1, $2, ... for their parameters. Every failure throws std::runtime_error.
class Database {
public:
    using Parameter = std::variant<std::nullptr_t, std::int64_t, std::string_view, Blob>;
    using Parameters = std::initializer_list<Parameter>;

    /// What a transaction must have to itself, on every server that shares the store.
    enum class Lock { Schema = 1, Tree, Saves, Reports, Files };

    /// How the two stores spell what they do not share.
    struct Dialect {
        const char* orderedText;  ///< Text that sorts by its bytes.
        const char* blob;
    };

    virtual ~Database() = default;

    /// Calls `visit` for each row until it returns false. Only literals are statements: they are prepared once.
    virtual void scan(const char* sql, Parameters parameters, const std::function<bool(Row&)>& visit) = 0;
    std::vector<Row> query(const char* sql, Parameters parameters = {});
    /// Runs statements that take no parameters.
    virtual void runScript(const std::string& sql) = 0;

    /// Runs `work` as one transaction, which is on the disk when this returns and undone when it throws.
    void transact(Lock lock, const std::function<void()>& work);

    virtual Dialect dialect() const = 0;
    /// Whether other servers may be writing too.
    virtual bool isShared() const { return false; }
    /// Wakes the other servers when the transaction commits.
    virtual void announce() {}
    /// Waits up to `milliseconds` for an announcement, and tells whether there may have been one.
    virtual bool awaitAnnouncement(int /*milliseconds*/) { return false; }

    /// Whether the store keeps a log of commits that must now and then be copied into it. Copying writes and syncs
    /// much more than a commit does, so the busiest writer leaves most of it to `checkpoint` on a connection of its
    /// own. Yet the log only starts again from its beginning after the writer itself has copied the rest, between
    /// two of its commits; otherwise it would grow for as long as the writes come.
    virtual bool hasCheckpoints() const { return false; }
    virtual void leaveCheckpoints() {}
    /// Copies what it can of the log, without waiting for readers or holding up writers.
    virtual void checkpoint() {}
    /// From now on this connection's commits are only on the disk after a `syncLog` that began after them. The syncs
    /// may run on other threads, side by side and beside the next commits.
    virtual void leaveSyncs() {}
    /// Throws when the disk fails.
    virtual void syncLog() {}

private:
    virtual void begin(Lock lock) = 0;
};

using OpenDatabase = std::function<std::unique_ptr<Database>()>;

std::unique_ptr<Database> openSqlite(const std::string& file);
std::unique_ptr<Database> openPostgres(const std::string& url);

/// Makes the tables that are missing.
void createSchema(Database& database);
