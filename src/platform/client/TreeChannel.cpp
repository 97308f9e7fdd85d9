/*
 * Runs one WebSocket and a table of requests that wait for an answer. The first identify() starts
 * a timer that fails overdue requests and reconnects with a growing delay. Each new connection
 * first sends the token, then what the table still holds in order of id. Lines from the server
 * either go to the events or are matched by id to an entry, whose reply is then called. Requests
 * submitted without a socket simply wait in the table for the next connection.
 */
#include "platform/client/TreeChannel.h"

#include "support/Log.h"
#include "support/net/EventLoop.h"
#include "support/wire/JsonTree.h"

namespace {

using namespace std::chrono_literals;

constexpr auto tickInterval = 100ms;
/// Well under the five seconds for which a battle waits for the connection.
constexpr std::chrono::milliseconds longestRetryDelay = 1500ms;
constexpr WebSocket::Limits socketLimits{2 * Wire::maxReadBytes, Wire::maxReadBytes, 6s};

}  // namespace

TreeChannel::TreeChannel(EventLoop& loop, const HttpClient& http, Events events)
    : loop(loop), http(http), events(std::move(events)) {}

void TreeChannel::identify(std::string newToken) {
    // The exchange yields the old token, which is empty only on the first call. tick() schedules
    // itself again, so starting it twice would leave two timers running.
    const bool isFirst = !std::exchange(token, std::move(newToken));
    if (socket)
        sendIdentity();
    if (isFirst)
        tick();
}

void TreeChannel::submit(Request request) {
    // Ids only grow and the map sorts by them, which is what keeps the original order when entries
    // are sent again.
    request.message["id"] = ++lastId;
    const std::string line = Wire::print(request.message);
    if (line.size() > Wire::maxMessageBytes)
        return request.reply(Answer<Json>::failure(Wire::Status::TooLarge, "the value is too large"));
    // The line was printed beforehand, because the request is moved away here. Without a socket
    // the entry is marked unsent, and opened() sends it.
    entries.emplace(lastId, Entry{std::move(request), socket != nullptr});
    if (socket)
        socket->send(line);
}

void TreeChannel::unlisten(const std::string& path) {
    std::erase_if(entries, [&](const auto& entry) {
        return entry.second.kind == Kind::Listen && entry.second.message["path"] == path;
    });
    // This id gets no entry, so receive() drops the answer to it. Without a socket nothing need be
    // sent, as the erased request will not be repeated.
    if (socket)
        socket->send(Wire::print({{"id", ++lastId}, {"op", "unlisten"}, {"path", path}}));
}

void TreeChannel::setNetwork(bool on) {
    hasNetwork = on;
    // The clock's zero point has always passed, so the next tick tries without waiting out the
    // delay.
    nextAttempt = {};
    if (!on && socket)
        socket->close();
}

void TreeChannel::hurry() {
    isHurried = true;
    connect();
}

void TreeChannel::tick() {
    const Clock::time_point now = Clock::now();
    failWhere([&](const Entry& entry) { return entry.deadline <= now; }, "the server did not answer in time");
    if (now >= nextAttempt)
        connect();
    loop.after(tickInterval, [this] { tick(); });
}

void TreeChannel::connect() {
    if (socket || isConnecting)
        return;
    // Taking the path of a failed attempt lengthens the delay, and fails the waiting requests if
    // hurry() was called.
    if (!hasNetwork)
        return opened(nullptr);
    isConnecting = true;
    http.openWebSocket(Wire::socketTarget, socketLimits, [this](auto fresh, const std::string& error) {
        isConnecting = false;
        if (!fresh && retryDelay == 0ms)
            Log::warning("The server cannot be reached: {}", error);
        opened(std::move(fresh));
    });
}

void TreeChannel::opened(std::shared_ptr<WebSocket> fresh) {
    // From zero the delay goes 100, 200, 400, 800 and then 1500 ms, as 1600 is clamped. It grows
    // after a successful opening too, and only an answer to the token resets it, so a server that
    // accepts and then drops connections is not hammered.
    retryDelay = std::clamp(2 * retryDelay, tickInterval, longestRetryDelay);
    nextAttempt = Clock::now() + retryDelay;
    // The network may have been switched off while the attempt was under way.
    if (!fresh || !hasNetwork) {
        if (fresh)
            fresh->close();
        return failWhere([&](const Entry&) { return isHurried; }, "the server cannot be reached");
    }
    socket = std::move(fresh);
    socket->start([this](std::string_view line) { receive(line); }, [this] { closed(); });
    // This sends at once and so precedes everything queued below. It needs the socket to be set
    // already.
    sendIdentity();
    for (auto& [id, entry] : entries) {
        // closed() has failed the older Once entries that were sent, so the one skipped here is
        // the token just submitted.
        if (!entry.wasSent || entry.kind != Kind::Once)
            socket->queue(Wire::print(entry.message));
        entry.wasSent = true;
    }
    socket->flush();
}

void TreeChannel::closed() {
    // Cleared first, so that a request submitted from the callbacks below counts as unsent and
    // waits for the next connection.
    socket = nullptr;
    events.lost();
    failWhere([](const Entry& entry) { return entry.wasSent && entry.kind == Kind::Once; }, "the connection was lost");
}

void TreeChannel::sendIdentity() {
    // The token is copied, because identify() may replace it before the answer comes. A lost
    // connection says nothing about the token, and the next one sends it again.
    const auto reply = [this, sent = *token](Answer<Json> answer) {
        if (answer.status == Wire::Status::NoAnswer)
            return;
        retryDelay = 0ms;
        events.identified(sent, std::move(answer));
    };
    submit({{{"op", "auth"}, {"token", *token}}, Kind::Once, Clock::time_point::max(), reply});
}

TreeChannel::Message TreeChannel::decode(std::string_view line) {
    Json message = Wire::parse(line);
    if (message.contains("event")) {
        // A path is walked key by key, so one made of a hundred thousand keys would overflow the stack.
        const auto isPath = [](std::string_view path) { return path.empty() || JsonTree::isValidPath(path); };
        const std::string& path = Wire::textField(message, "event");
        Json& changes = message["changes"];
        bool isWellFormed = isPath(path) && changes.is_object();
        for (const auto& change : changes.items())
            isWellFormed = isWellFormed && isPath(change.key());
        // One bad key refuses the whole event, so changes are never applied in part.
        if (!isWellFormed)
            throw Wire::Refusal(Wire::Status::Malformed, "the changes of an event are malformed");
        return {.event = path, .changes = std::move(changes)};
    }
    const std::int64_t id = Wire::integerField(message, "id");
    const auto status = static_cast<Wire::Status>(Wire::integerField(message, "status"));
    const std::string error = status == Wire::Status::Ok ? "" : Wire::textField(message, "error");
    return {.id = id, .answer = {std::move(message["value"]), status, error}};
}

void TreeChannel::receive(std::string_view line) {
    try {
        Message message = decode(line);
        if (message.event)
            return events.changed(*std::move(message.event), std::move(message.changes));
        // Nothing is found when the deadline has passed, the path was unlistened, or the answer is
        // to an unlisten.
        const auto entry = entries.find(message.id);
        if (entry == entries.end())
            return;
        // Copied, because the entry may be erased before or during the call: a reply may itself
        // unlisten its path.
        const Reply reply = entry->second.reply;
        if (entry->second.kind != Kind::Listen)
            entries.erase(entry);
        reply(std::move(message.answer));
    } catch (const Wire::Refusal& fault) {
        Log::error("The server sent nonsense: {}", fault.what());
        socket->close();
    }
}

void TreeChannel::failWhere(const std::function<bool(const Entry&)>& test, const std::string& reason) {
    for (auto entry = entries.begin(); entry != entries.end();) {
        if (entry->second.kind == Kind::Listen || !test(entry->second)) {
            ++entry;
            continue;
        }
        // A reply may submit a request: inserting into a map leaves the iterator valid. The next
        // position is taken only afterwards.
        entry->second.reply(Answer<Json>::failure(Wire::Status::NoAnswer, reason));
        entry = entries.erase(entry);
    }
}
