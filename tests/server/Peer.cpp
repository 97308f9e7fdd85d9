/*
 * Turns the asynchronous network client into blocking calls: each starts an operation and then
 * runs the event loop until the result is there. Lines from the socket are sorted into events and
 * answers, so events in between don't disturb a waiting caller. Answers are taken in order of
 * arrival and not matched by id, so whoever sends several requests must take their answers before
 * asking anew.
 */
#include "tests/server/Peer.h"

using namespace std::chrono_literals;

namespace {

constexpr auto patience = 60s;

}  // namespace

HttpResponse Peer::http(HttpRequest request) {
    if (!token.empty())
        request.headers.emplace("authorization", "Bearer " + token);
    std::optional<HttpResponse> response;
    // The fetch gets half the patience, so that its own time limit can answer before `runUntil`
    // throws.
    client.fetch(std::move(request), patience / 2, [&](HttpResponse answer) { response = std::move(answer); });
    runUntil([&] { return response.has_value(); });
    return *response;
}

void Peer::signIn() {
    const Json issued = Json::parse(http({"POST", "/sign-in"}).body);
    uid = issued["uid"];
    token = issued["token"];
    ask({{"op", "auth"}, {"token", token}});
}

int Peer::send(Json message) {
    message["id"] = ++lastId;
    sendLine(message.dump());
    return lastId;
}

void Peer::sendLine(const std::string& line) {
    if (!socket)
        connect();
    socket->send(line);
}

Json Peer::nextAnswer() {
    return takeFirst(answers);
}

Json Peer::nextEvent() {
    return takeFirst(events);
}

Json Peer::ask(Json message) {
    send(std::move(message));
    return nextAnswer();
}

// The answer to the sync follows the events sent before it, so they are queued by then. The
// exchange leaves an empty queue for the next call.
std::deque<Json> Peer::takeEvents() {
    ask({{"op", "sync"}});
    return std::exchange(events, {});
}

Json Peer::writing(const std::string& path, const Json& value) {
    return {{"op", "write"}, {"edits", Json::array({{{"path", path}, {"value", value}}})}};
}

void Peer::runUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the server is silent");
        loop.runOne(1s);
    }
}

void Peer::connect() {
    client.openWebSocket(Wire::socketTarget, {16 << 20, 64 << 20, 10 * patience},
                         [&](auto opened, const std::string& error) {
                             if (!(socket = opened))
                                 throw std::runtime_error(error);
                         });
    runUntil([&] { return socket != nullptr; });
    const auto sort = [this](std::string_view line) {
        Json message = Json::parse(line);
        (message.contains("event") ? events : answers).push_back(std::move(message));
    };
    socket->start(sort, [this] { isClosed = true; });
}

Json Peer::takeFirst(std::deque<Json>& queue) {
    // A closed socket ends the wait, but messages that came before the close are still handed out
    // first; null follows only when the queue is empty.
    runUntil([&] { return !queue.empty() || isClosed; });
    if (queue.empty())
        return nullptr;
    Json first = std::move(queue.front());
    queue.pop_front();
    return first;
}
