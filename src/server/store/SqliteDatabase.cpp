#include "server/store/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace {

class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(const std::string& file) : file(file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        connection.reset(opened);
        check(result);
        // SQLite's own waiting backs off so far that a busy tree would starve the other writers.
        sqlite3_busy_handler(opened, waitForWriter, nullptr);
        runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    }

    ~SqliteDatabase() override {
        if (log < 0)
            return;
        // The last connection to close copies the log into the database and deletes it, which must be synced.
        sqlite3_exec(connection.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        ::close(log);
    }

    void scan(const char* sql, Parameters parameters, const std::function<bool(Row&)>& visit) override {
        const Statement running(prepared(sql), sqlite3_reset);
        int index = 0;
        for (const Parameter& parameter : parameters)
            check(bind(running.get(), ++index, parameter));
        int result;
        while ((result = sqlite3_step(running.get())) == SQLITE_ROW)
            if (Row row = readRow(running.get()); !visit(row))
                return;
        check(result);
    }

    void runScript(const std::string& sql) override {
        check(sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
    }

    Dialect dialect() const override { return {"TEXT", "BLOB"}; }
    bool hasCheckpoints() const override { return true; }
    void leaveCheckpoints() override { runScript("PRAGMA wal_autocheckpoint = 0"); }
    void checkpoint() override {
        // Before the log starts again, what was copied out of it must be on the disk.
        if (log >= 0)
            runScript("PRAGMA synchronous = FULL; PRAGMA wal_checkpoint(PASSIVE); PRAGMA synchronous = OFF");
        else
            runScript("PRAGMA wal_checkpoint(PASSIVE)");
    }

    void leaveSyncs() override {
        // The log exists since the connection first read. Its name in the folder must last too.
        const std::string folder = file.substr(0, file.find_last_of('/') + 1) + '.';
        const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        const bool isNamed = directory >= 0 && ::fsync(directory) == 0;
        if (directory >= 0)
            ::close(directory);
        log = ::open((file + "-wal").c_str(), O_RDWR | O_CLOEXEC);
        if (!isNamed || log < 0)
            throw std::runtime_error("SQLite: the log cannot be synced");
        runScript("PRAGMA synchronous = OFF");
    }

    void syncLog() override {
        if (::fdatasync(log) != 0)
            throw std::runtime_error("SQLite: the log could not be synced");
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    static int waitForWriter(void*, int millisecondsWaited) {
        constexpr int patience = 8000;
        sqlite3_sleep(1);
        return millisecondsWaited < patience;
    }

    static int bind(sqlite3_stmt* statement, int index, const Parameter& parameter) {
        // A null pointer would bind NULL, and an empty view may hold one.
        const auto start = [](std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); };
        if (const auto* number = std::get_if<std::int64_t>(&parameter))
            return sqlite3_bind_int64(statement, index, *number);
        if (const auto* text = std::get_if<std::string_view>(&parameter))
            return sqlite3_bind_text(statement, index, start(*text), text->size(), SQLITE_STATIC);
        if (const auto* blob = std::get_if<Blob>(&parameter))
            return sqlite3_bind_blob(statement, index, start(blob->bytes), blob->bytes.size(), SQLITE_STATIC);
        return sqlite3_bind_null(statement, index);
    }

    static Row readRow(sqlite3_stmt* statement) {
        Row row;
        row.resize(sqlite3_column_count(statement));
        for (std::size_t column = 0; column < row.size(); ++column)
            if (const void* bytes = sqlite3_column_blob(statement, column))
                row[column].assign(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column));
        return row;
    }

    void begin(Lock) override { runScript("BEGIN IMMEDIATE"); }

    sqlite3_stmt* prepared(const char* sql) {
        if (const auto known = statements.find(sql); known != statements.end())
            return known->second.get();
        // To SQLite $2 is a name, numbered by its first use; ?2 is the second parameter.
        std::string numbered = sql;
        std::ranges::replace(numbered, '$', '?');
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection.get(), numbered.c_str(), -1, &statement, nullptr));
        statements.emplace(sql, Statement(statement, sqlite3_finalize));
        return statement;
    }

    void check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_DONE)
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(connection.get()));
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
    std::unordered_map<const char*, Statement> statements;
    std::string file;
    int log = -1;  ///< The log, once this connection leaves its syncs to `syncLog`.
};

}  // namespace

std::unique_ptr<Database> openSqlite(const std::string& file) {
    return std::make_unique<SqliteDatabase>(file);
}
