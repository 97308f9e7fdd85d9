/*
 * Implements a store connection on libpq, with statements prepared on first use and results read
 * one row at a time. `connectIfLost` runs before a scan, a transaction or a wait; if the
 * connection is gone it opens a new one and forgets what belonged to the old session. Results of
 * prepared statements come in binary, and `readRow` turns them into the text that callers expect.
 * Errors end in `fail`, which throws the connection's latest message.
 */
#include "server/store/Database.h"

#include <boost/endian/conversion.hpp>
#include <fmt/core.h>
#include <libpq-fe.h>
#include <poll.h>

#include <stdexcept>
#include <unordered_map>

namespace {

// The type number of BIGINT. Only this type is decoded from its binary form; text and BYTEA arrive
// as their plain bytes. A query that yields another number type, such as INTEGER or NUMERIC, must
// cast it to BIGINT.
constexpr Oid bigIntegerType = 20;
constexpr int binaryFormat = 1;

/// A server that freezes inside a transaction must not hold the others' lock for ever.
constexpr const char* sessionSettings =
    "SET client_min_messages = warning; SET idle_in_transaction_session_timeout = '30s'";

class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(std::string url) : url(std::move(url)) { connectIfLost(); }

    void scan(const char* sql, Parameters parameters, const std::function<bool(Row&)>& visit) override {
        connectIfLost();
        std::vector<std::string> texts;
        // Without this, growth could move the strings, and pointers into short ones, which keep
        // their characters inside the object, would dangle.
        texts.reserve(parameters.size());
        std::vector<const char*> values;
        std::vector<int> lengths;
        std::vector<int> formats;
        for (const Parameter& parameter : parameters) {
            const auto* blob = std::get_if<Blob>(&parameter);
            lengths.push_back(blob ? blob->bytes.size() : 0);
            formats.push_back(blob ? binaryFormat : 0);
            // To libpq a null pointer means NULL, so an empty blob must point to "" instead.
            // Lengths count only for binary parameters; text ends at its zero byte.
            if (const auto* number = std::get_if<std::int64_t>(&parameter))
                values.push_back(texts.emplace_back(std::to_string(*number)).c_str());
            else if (const auto* text = std::get_if<std::string_view>(&parameter))
                values.push_back(texts.emplace_back(*text).c_str());
            else
                values.push_back(!blob ? nullptr : blob->bytes.empty() ? "" : blob->bytes.data());
        }
        // Sent without waiting for the result, because `readRows` has to choose single-row mode
        // after the sending and before the first result.
        if (!PQsendQueryPrepared(connection.get(), prepared(sql).c_str(), values.size(), values.data(), lengths.data(),
                                 formats.data(), binaryFormat))
            fail();
        readRows(visit);
    }

    // Unlike `scan` this does not reconnect, so it throws on a lost connection. PQexec accepts
    // several statements in one string and stops at the first that fails.
    void runScript(const std::string& sql) override { checked(PQexec(connection.get(), sql.c_str())); }

    Dialect dialect() const override { return {R"(TEXT COLLATE "C")", "BYTEA"}; }
    bool isShared() const override { return true; }
    // PostgreSQL delivers a NOTIFY at the commit and drops it on a rollback, so listeners are not
    // woken for changes they cannot read yet.
    void announce() override { runScript("NOTIFY journal"); }

    bool awaitAnnouncement(int milliseconds) override {
        connectIfLost();
        // The first call on each new connection only starts to listen and answers true at once:
        // whatever was announced before went unheard, so the caller has to look for itself.
        if (!isListening) {
            runScript("LISTEN journal");
            return isListening = true;
        }
        pollfd readable{PQsocket(connection.get()), POLLIN, 0};
        // The result is not needed. After a timeout or an interruption there is nothing to
        // consume, and no notice follows.
        poll(&readable, 1, milliseconds);
        if (!PQconsumeInput(connection.get()))
            fail();
        bool heard = false;
        for (; PGnotify* notice = PQnotifies(connection.get()); heard = true)
            PQfreemem(notice);
        return heard;
    }

private:
    using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

    // In single-row mode the row is number 0 of its result. The bytes 00 00 00 00 00 00 01 2C
    // become "300". A NULL has no eight bytes to load, so it takes the other branch, where its
    // length of 0 gives the empty text.
    static Row readRow(const PGresult* result) {
        Row row;
        for (int column = 0; column < PQnfields(result); ++column) {
            const char* bytes = PQgetvalue(result, 0, column);
            if (PQftype(result, column) == bigIntegerType && !PQgetisnull(result, 0, column))
                row.push_back(
                    std::to_string(boost::endian::load_big_s64(reinterpret_cast<const unsigned char*>(bytes))));
            else
                row.emplace_back(bytes, PQgetlength(result, 0, column));
        }
        return row;
    }

    /// Row by row, so that rows that are not wanted never pile up in memory. The rest are always read, even when
    /// `visit` throws: until they are, the connection takes no other statement.
    void readRows(const std::function<bool(Row&)>& visit) {
        PQsetSingleRowMode(connection.get());
        bool isWanted = true;
        bool hasFailed = false;
        std::exception_ptr thrown;
        // Null comes only when the statement is finished. Three rows give three PGRES_SINGLE_TUPLE
        // results and then an empty PGRES_TUPLES_OK, which is skipped below.
        while (const Result result{PQgetResult(connection.get()), PQclear}) {
            const ExecStatusType status = PQresultStatus(result.get());
            // An error may follow rows that `visit` has already seen.
            hasFailed |= status == PGRES_FATAL_ERROR;
            if (status != PGRES_SINGLE_TUPLE || !isWanted)
                continue;
            try {
                Row row = readRow(result.get());
                isWanted = visit(row);
            } catch (...) {
                thrown = std::current_exception();
                isWanted = false;
            }
        }
        if (thrown)
            std::rethrow_exception(thrown);
        if (hasFailed)
            fail();
    }

    // The lock's number is the key: Lock::Tree takes pg_advisory_xact_lock(2). This waits until
    // the holder's transaction ends, while transactions with other locks run side by side. Commit
    // and rollback both release it.
    void begin(Lock lock) override {
        connectIfLost();
        runScript(fmt::format("BEGIN; SELECT pg_advisory_xact_lock({})", static_cast<int>(lock)));
    }

    /// Never inside a transaction: the statement that lost the connection threw, which ended it.
    void connectIfLost() {
        // A null connection is not OK either, so the first connect comes this way too. A loss
        // shows only after a call has run into it: that call throws, and the next one reconnects.
        if (PQstatus(connection.get()) == CONNECTION_OK)
            return;
        const char* keywords[] = {"connect_timeout", "dbname", nullptr};
        const char* values[] = {"5", url.c_str(), nullptr};
        // The last argument lets `dbname` be a whole URL. As it follows `connect_timeout`, a
        // timeout in the URL replaces the five seconds.
        connection.reset(PQconnectdbParams(keywords, values, true));
        statements.clear();
        isListening = false;
        if (PQstatus(connection.get()) != CONNECTION_OK)
            fail();
        runScript(sessionSettings);
    }

    // The key is the literal's address, not its text: a statement built in a reused buffer would
    // find the plan of an earlier one.
    const std::string& prepared(const char* sql) {
        if (const auto known = statements.find(sql); known != statements.end())
            return known->second;
        const std::string name = std::to_string(statements.size());
        checked(PQprepare(connection.get(), name.c_str(), sql, 0, nullptr));
        return statements[sql] = name;
    }

    // Takes ownership of `raw`. A null result counts as a fatal error, so it fails as well.
    void checked(PGresult* raw) const {
        const Result result(raw, PQclear);
        if (PQresultStatus(raw) != PGRES_COMMAND_OK && PQresultStatus(raw) != PGRES_TUPLES_OK)
            fail();
    }

    [[noreturn]] void fail() const {
        throw std::runtime_error(std::string("PostgreSQL: ") + PQerrorMessage(connection.get()));
    }

    std::string url;
    std::unique_ptr<PGconn, void (*)(PGconn*)> connection{nullptr, PQfinish};
    std::unordered_map<const char*, std::string> statements;
    bool isListening = false;
};

}  // namespace

std::unique_ptr<Database> openPostgres(const std::string& url) {
    return std::make_unique<PostgresDatabase>(url);
}
