/*
 * Holds what both stores share: the schema with its two dialect placeholders, and the calls built
 * on a connection's virtual ones. `query` gathers the rows that `scan` hands over, and `transact`
 * frames its work between the store's own `begin` and a COMMIT or ROLLBACK. `createSchema` joins
 * the two halves: it fills in the dialect and runs the script in one transaction under the schema
 * lock, so servers that start together take turns.
 */
#include "server/store/Database.h"

#include "support/Strings.h"

#include <fmt/core.h>

namespace {

// fmt replaces {text} and {blob}, so any other brace in this script must be doubled. IF NOT EXISTS
// leaves a present table as it is: a column added here does not reach a store that already has the
// table.
constexpr const char* schema = R"(
-- The shared tree, cut into records. The two keys are what the REST queries order by.
CREATE TABLE IF NOT EXISTS records (
    path {text} PRIMARY KEY, list {text} NOT NULL, value TEXT NOT NULL, creator TEXT NOT NULL,
    text_key {text}, number_key BIGINT, expires BIGINT);
CREATE UNIQUE INDEX IF NOT EXISTS records_by_text ON records (list, text_key) WHERE text_key IS NOT NULL;
CREATE INDEX IF NOT EXISTS records_by_number ON records (list, number_key, path) WHERE number_key IS NOT NULL;
CREATE INDEX IF NOT EXISTS records_by_expiry ON records (expires) WHERE expires IS NOT NULL;

-- The latest changes of the tree, for the other servers on this store.
CREATE TABLE IF NOT EXISTS journal (position BIGINT PRIMARY KEY, changes TEXT NOT NULL, written BIGINT NOT NULL);

CREATE TABLE IF NOT EXISTS devices (token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS restored_uids (token_hash TEXT, uid TEXT, PRIMARY KEY (token_hash, uid));
CREATE TABLE IF NOT EXISTS files (uid TEXT, name TEXT, bytes {blob} NOT NULL, PRIMARY KEY (uid, name));
-- One row: the size of all files together.
CREATE TABLE IF NOT EXISTS file_usage (bytes BIGINT NOT NULL);
INSERT INTO file_usage SELECT COALESCE(SUM(length(bytes)), 0) FROM files WHERE NOT EXISTS (SELECT * FROM file_usage);

-- `account` is the name in lower case.
CREATE TABLE IF NOT EXISTS accounts (
    account TEXT PRIMARY KEY, name TEXT NOT NULL, password_hash TEXT NOT NULL,
    attempts BIGINT NOT NULL, attempts_since BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS account_tokens (token_hash TEXT PRIMARY KEY, account TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS account_uids (account TEXT, uid TEXT, PRIMARY KEY (account, uid));
CREATE TABLE IF NOT EXISTS scores (board TEXT, account {text}, score BIGINT NOT NULL, PRIMARY KEY (board, account));
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score DESC, account);
CREATE TABLE IF NOT EXISTS achievements (account TEXT, achievement {text}, PRIMARY KEY (account, achievement));
CREATE TABLE IF NOT EXISTS saves (
    account TEXT PRIMARY KEY, revision BIGINT NOT NULL, writer TEXT NOT NULL,
    played_seconds BIGINT NOT NULL, description TEXT NOT NULL, bytes {blob} NOT NULL);
CREATE TABLE IF NOT EXISTS displaced_saves (
    account TEXT PRIMARY KEY, played_seconds BIGINT NOT NULL, description TEXT NOT NULL, bytes {blob} NOT NULL);

CREATE TABLE IF NOT EXISTS reports (received BIGINT NOT NULL, kind TEXT NOT NULL, report TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS reports_by_age ON reports (received);
)";

}  // namespace

// Text for which `parseNumber` gives no value reads as 0. A column beyond the row's end throws
// std::out_of_range, which is not a std::runtime_error.
std::int64_t Row::integer(std::size_t column) const {
    return parseNumber<std::int64_t>(at(column)).value_or(0);
}

// Keeps the whole result in memory. For a large result, or one to be cut short, `scan` is the
// better choice.
std::vector<Row> Database::query(const char* sql, Parameters parameters) {
    std::vector<Row> rows;
    scan(sql, parameters, [&](Row& row) {
        // Moving is allowed because `scan` builds a new row for each visit.
        rows.push_back(std::move(row));
        return true;
    });
    return rows;
}

// Calls must not be nested: the failure of an inner one would roll back the outer work too.
void Database::transact(Lock lock, const std::function<void()>& work) {
    try {
        // Inside the try block, because `begin` may fail after the transaction has started, for
        // instance while it waits for the lock.
        begin(lock);
        work();
        runScript("COMMIT");
    } catch (...) {
        try {
            runScript("ROLLBACK");
        } catch (const std::runtime_error&) {
            // The failure itself ended the transaction, and it is the one to report.
        }
        // The inner handler has ended by now, so this rethrows the first exception with its own
        // type.
        throw;
    }
}

void createSchema(Database& database) {
    const Database::Dialect dialect = database.dialect();
    database.transact(Database::Lock::Schema, [&] {
        // For PostgreSQL `path {text}` becomes `path TEXT COLLATE "C"`, for SQLite plain `path
        // TEXT`, which compares bytes by default.
        database.runScript(
            fmt::format(fmt::runtime(schema), fmt::arg("text", dialect.orderedText), fmt::arg("blob", dialect.blob)));
    });
}
