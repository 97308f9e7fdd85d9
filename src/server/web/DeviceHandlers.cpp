/*
 * Enrols devices, keeps two files for each player and takes in reports. Downloads and uploads
 * identify the device by its token and check the file's name through FileName before they touch
 * the table; takeReports looks at no token. The uploads share a running total in file_usage, which
 * has to move together with the files table.
 */
#include "server/Caller.h"
#include "server/Clock.h"
#include "server/store/Database.h"
#include "server/web/Handlers.h"
#include "support/wire/JsonTree.h"

namespace {

using Wire::Refusal;
using Wire::Status;

/// From "/files/users/UID/NAME". Both are only ever keys of a table.
struct FileName {
    // The route's pattern has four segments, so in files/users/UID/map.dat the uid is segment 2
    // and the name segment 3.
    explicit FileName(const Call& call) : uid(call.target.segments.at(2)), name(call.target.segments.at(3)) {
        if (!JsonTree::isValidKey(uid) || (name != "data.dat" && name != "map.dat"))
            throw Refusal(Status::Malformed, "a player's files are data.dat and map.dat");
    }

    // Both refer into the call's target, so a FileName must not outlive the call.
    const std::string& uid;
    const std::string& name;
};

}  // namespace

HttpResponse Handlers::signInDevice(const Call& call) {
    const Devices::Issued issued = Devices::enrol(call.database);
    return jsonAnswer({{"uid", issued.uid}, {"token", issued.token}});
}

HttpResponse Handlers::download(const Call& call) {
    const Caller caller = Devices::identify(call.database, call.token());
    // Being signed in is enough to read; the uid in the path may be another player's. Writing, in
    // upload, takes its owner.
    if (!caller.isSignedIn())
        throw caller.refusal("read files");
    const FileName file(call);
    auto rows = call.database.query("SELECT bytes FROM files WHERE uid = $1 AND name = $2", {file.uid, file.name});
    // A file that was never uploaded is answered as an empty body, not as a refusal.
    return bytesAnswer(rows.empty() ? "" : std::move(rows[0][0]));
}

HttpResponse Handlers::upload(const Call& call) {
    const Caller caller = Devices::identify(call.database, call.token());
    const FileName file(call);
    if (!caller.owns(file.uid))
        throw caller.refusal("write this file");
    const std::string& bytes = call.request.body;
    // The old size, the total and both writes stay in one transaction under one lock, because the
    // growth is worked out from the row that is about to be replaced.
    call.database.transact(Database::Lock::Files, [&] {
        const auto replaced = call.database.query(
            "SELECT CAST(length(bytes) AS BIGINT) FROM files WHERE uid = $1 AND name = $2", {file.uid, file.name});
        // Replacing 500 bytes with 300 gives -200, which lowers the total; a new file counts in
        // full.
        const std::int64_t growth = std::ssize(bytes) - (replaced.empty() ? 0 : replaced[0].integer(0));
        const std::int64_t stored = call.database.query("SELECT bytes FROM file_usage").at(0).integer(0);
        // A file may always shrink, or keep its size, when the store is full.
        if (growth > 0 && stored + growth > call.maxFileStoreBytes)
            throw Refusal(Status::Full, "the server has no room for more files");
        call.database.query("INSERT INTO files VALUES ($1, $2, $3) ON CONFLICT (uid, name) DO UPDATE SET bytes = $3",
                            {file.uid, file.name, Blob{bytes}});
        call.database.query("UPDATE file_usage SET bytes = bytes + $1", {growth});
    });
    return jsonAnswer(nullptr);
}

HttpResponse Handlers::takeReports(const Call& call) {
    const Json reports = Wire::parse(call.request.body);
    if (!reports.is_array() || reports.size() > Wire::maxReportsPerCall)
        throw Refusal(Status::Malformed, "reports come as a list of at most 100");
    // Kinds are checked as the loop goes, so a bad third report throws after two inserts. The
    // shared transaction keeps the list together.
    call.database.transact(Database::Lock::Reports, [&] {
        for (const Json& report : reports) {
            const std::string& kind = Wire::textField(report, "kind");
            if (kind != "analytics" && kind != "attribution" && kind != "crash")
                throw Refusal(Status::Malformed, "a report's kind is analytics, attribution or crash");
            // The time is the server's, and the report is stored whole, with its kind repeated in
            // a column of its own.
            call.database.query("INSERT INTO reports VALUES ($1, $2, $3)", {unixMillis(), kind, Wire::print(report)});
        }
    });
    return jsonAnswer(nullptr);
}
