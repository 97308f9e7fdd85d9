/*
 * Serves HTTP and the tree's sockets from one event loop, and leaves the work on the store to
 * other threads. screen() judges a request by its head and charges its address; handle() then
 * queues the route on a pool of workers, while adopt() gives a socket its Session. The table of
 * visitors has no lock, and so belongs to the loop's thread. Housekeeping goes through the
 * sequencer, as the tree's own work does.
 */
#include "server/Server.h"

#include "server/Clock.h"
#include "server/tree/Session.h"
#include "server/tree/Tree.h"
#include "server/web/Handlers.h"
#include "server/web/Routes.h"
#include "support/Log.h"

namespace {

using namespace std::chrono_literals;
using Wire::Refusal;
using Wire::Status;

constexpr int storeWorkerCount = 4;
constexpr int passwordWorkerCount = 2;
// With a route that costs 1, a body of 64 KiB brings the cost to 3.
constexpr double bodyBytesPerCost = 32 << 10;
/// A frame may pass the size of a message, so that one a little too large is told so instead of being cut off.
constexpr WebSocket::Limits socketLimits{2 * Wire::maxMessageBytes, Wire::maxReadBytes + (1 << 20), 60s};

constexpr auto housekeepingInterval = 1min;
constexpr auto journalLifetime = 10min;
constexpr auto reportLifetime = 30 * 24h;
constexpr std::int64_t maxReports = 200000;

// It has no uids, so isSignedIn() is false for it; its rights rest on `isOperator` alone.
const Caller theOperator{{}, true};

/// Makes the store ready before any thread uses it.
const OpenDatabase& prepared(const OpenDatabase& open) {
    createSchema(*open());
    return open;
}

void pruneLogs(Database& database) {
    const std::int64_t now = unixMillis();
    // The newest entry stays, because the next one is numbered after it.
    database.query("DELETE FROM journal WHERE written < $1 AND position < (SELECT max(position) FROM journal)",
                   {now - millis(journalLifetime)});
    database.query("DELETE FROM reports WHERE received < $1", {now - millis(reportLifetime)});
    // The subquery finds when the first report past the newest 200000 came in, and that one goes
    // with all that are as old or older. With fewer reports it yields null, the comparison holds
    // for no row, and nothing is deleted.
    database.query("DELETE FROM reports WHERE received <= "
                   "(SELECT received FROM reports ORDER BY received DESC LIMIT 1 OFFSET $1)",
                   {maxReports});
}

HttpResponse carryOut(const Route& route, const Call& call) {
    try {
        return route.handler(call);
    } catch (const Refusal& refusal) {
        // A refusal is meant for the client and goes out as it is. Any other exception is logged
        // in full, and the client learns only that the store failed.
        return refusalAnswer(refusal);
    } catch (const std::exception& error) {
        Log::error("{} /{} failed: {}", route.method, route.pattern, error.what());
        return refusalAnswer({Status::Unavailable, "the store failed"});
    }
}

}  // namespace

// Members are set up in the order of their declaration, so prepared() runs for the sequencer
// before either pool of workers exists.
Server::Server(const OpenDatabase& open, ListenOptions where, const OperatorValues& values, ServerLimits limits)
    : limits(limits), remoteValues(Wire::print(values.remoteValues)), sequencer(prepared(open), loop, listeners),
      storeWorkers(storeWorkerCount, open), passwordWorkers(passwordWorkerCount, open) {
    where.socketLimits = socketLimits;
    port_ = serveHttp(loop, where, *this);
    loop.onTermination([this] { loop.stop(); });

    const std::vector<Edit> edits{{"MaxBattleVersion", values.maxBattleVersion},
                                  {"BattleRecord/Enable", values.sharesBattleRecords}};
    // Holds its own copy of the edits, because the job may run after the constructor has returned.
    const auto publish = [edits](Database& database, Json& changes) {
        changes = Tree(database, theOperator).write(edits);
        return nullptr;
    };
    sequencer.submit({publish, [] { throw std::runtime_error("the operator's values could not be stored"); }});
}

void Server::run() {
    // The first round is queued before the loop runs, and each round books the next.
    keepHouse();
    loop.run();
}

// An answer ends the request here, and nullopt lets it go on. The allowance is spent before the
// address is judged, so malformed and unknown addresses cost their sender as well.
std::optional<HttpResponse> Server::screen(const HttpRequest& head, std::size_t bodyBytes, const std::string& peer) {
    // Answered before anything is charged, so a health check is not refused for its rate.
    if (head.method == "GET" && head.target == "/health")
        return jsonAnswer("ok");
    const std::optional<RequestTarget> target = RequestTarget::parse(head.target);
    const Route* route = target ? Route::find(head.method, *target) : nullptr;
    // Without a route, no body at all is accepted.
    if (bodyBytes > (route ? route->maxBodyBytes : 0))
        return refusalAnswer({Status::TooLarge, "the body is too large"});
    Visitor& visitor = visitorAt(peer);
    if (!visitor.allowance.spend((route ? route->cost : 1) + bodyBytes / bodyBytesPerCost))
        return refusalAnswer({Status::TooOften, "too many requests"});
    // A new device pays twice: the cost of the request above, and one from the hourly allowance.
    if (route && route->handler == Handlers::signInDevice && !visitor.signIns.spend(1))
        return refusalAnswer({Status::TooOften, "too many new devices"});
    if (!target)
        return refusalAnswer({Status::Malformed, "the address is malformed"});
    // This text was printed once in the constructor, so new values need a restart.
    if (head.method == "GET" && head.target == "/remote-values")
        return HttpResponse{200, remoteValues};
    // A plain request needs a route, and one that asks for an upgrade must name the socket's
    // address.
    if (head.header("upgrade").empty() ? !route : head.target != Wire::socketTarget)
        return refusalAnswer({Status::NotFound, "there is no such route"});
    // Without a route, only an upgrade to the socket's address gets this far.
    if (!route && visitor.sockets >= limits.socketsPerAddress)
        return refusalAnswer({Status::TooOften, "too many connections"});
    return std::nullopt;
}

std::shared_ptr<void> Server::admit(const std::string& peer) {
    // Adding other visitors to the map does not move this one, so the deleter below can keep its
    // address. The count falls when the last copy of the returned pointer goes; null means that
    // the address has too many waiting.
    Visitor& visitor = visitorAt(peer);
    if (visitor.waiting >= limits.socketsPerAddress)
        return nullptr;
    ++visitor.waiting;
    // Visitors are only forgotten once nothing waits, so the entry outlives the admission.
    return {&visitor, [](Visitor* admitted) { --admitted->waiting; }};
}

void Server::handle(HttpRequest request, Respond respond) {
    // value() relies on screen() having turned away any address that does not parse.
    RequestTarget target = RequestTarget::parse(request.target).value();
    const Route* route = Route::find(request.method, target);
    if (!route)
        return respond(refusalAnswer({Status::Malformed, "the tree takes a WebSocket"}));
    // Passwords have their own workers, so that a run of sign-ins does not hold up the other
    // requests.
    Workers& workers = route->lane == Route::Lane::Passwords ? passwordWorkers : storeWorkers;
    // `respond` is copied and not moved, because it is still needed below when the queue takes no
    // more.
    const bool isTaken = workers.offer([route, request = std::move(request), target = std::move(target), respond,
                                        maxFileStoreBytes = limits.maxFileStoreBytes](Database& database) {
        respond(carryOut(*route, {database, request, target, maxFileStoreBytes}));
    });
    if (!isTaken)
        respond(refusalAnswer({Status::Unavailable, "the server is busy"}));
}

void Server::adopt(std::shared_ptr<WebSocket> socket, const std::string& peer) {
    ++visitorAt(peer).sockets;
    const auto session =
        std::make_shared<Session>(std::move(socket), sequencer, listeners, Allowance(limits.requestRate));
    // The set keeps the session alive. The callback has only a weak pointer, since a session that
    // held a strong one to itself would never be freed.
    sessions.insert(session);
    // At the default rate an allowance holds 100 * 30 = 3000. A session that ends 500 short takes
    // 500 from what its address has left.
    session->start([this, peer, ended = std::weak_ptr(session)](double shortfall) {
        Visitor& visitor = visitorAt(peer);
        --visitor.sockets;
        // Otherwise a flooder would only have to reconnect to have a full allowance again.
        visitor.allowance.charge(shortfall);
        sessions.erase(ended.lock());
    });
}

Server::Visitor& Server::visitorAt(const std::string& peer) {
    constexpr double secondsPerHour = 3600;
    const auto known = visitors.find(peer);
    if (known != visitors.end())
        return known->second;
    // An hour's worth can be saved up: by default a new address can enrol 20 devices at once, and
    // then earns one more every 180 seconds.
    const Allowance signIns(limits.signInsPerHour / secondsPerHour, secondsPerHour);
    return visitors.emplace(peer, Visitor{Allowance(limits.requestRate), signIns}).first->second;
}

void Server::keepHouse() {
    // A visitor is dropped only with both allowances full and nothing open. A new entry starts out
    // the same, so nobody gains by being forgotten.
    for (auto entry = visitors.begin(); entry != visitors.end();) {
        entry = entry->second.isForgotten() ? visitors.erase(entry) : std::next(entry);
    }
    const auto prune = [](Database& database, Json&) {
        pruneLogs(database);
        return nullptr;
    };
    sequencer.submit({prune, nullptr});
    pruneTree();
    loop.after(housekeepingInterval, [this] { keepHouse(); });
}

/// A little at a time, so that players' requests are served in between.
void Server::pruneTree() {
    // Each job prunes one batch. If it changed something, the sequel submits another job, and the
    // first batch that changes nothing ends the chain.
    const auto prune = [this](Database& database, Json& changes) -> Sequencer::Sequel {
        changes = Tree(database, theOperator).prune();
        if (changes.empty())
            return nullptr;
        return [this] { pruneTree(); };
    };
    sequencer.submit({prune, nullptr});
}
