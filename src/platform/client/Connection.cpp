/*
 * Carries requests from the main thread to the network's thread and their answers back. A request
 * is posted to `loop`; its answer goes through `later` into `arrived` and runs at the next
 * `deliver`, except in callAndWait, which blocks for it. Credentials and `reachable` are used on
 * the main thread, the channel and `hasNetwork` on the network's, so neither group needs a lock.
 * The count of unfinished writes is changed from both sides and has the mutex.
 */
#include "platform/client/Connection.h"

#include "engine/scene/Stage.h"
#include "support/wire/JsonTree.h"

#include <future>

namespace {

using namespace std::chrono_literals;
using Wire::Status;

/// The game tries some failed calls again in the next frame. Holding such a failure back keeps that from being a flood.
constexpr auto failureDelay = 500ms;
/// Leaves room within the promised ten seconds for that delay, and for the frame that delivers the answer.
constexpr auto patience = 9s;
// Shorter than `patience`, so a write that is still unanswered after this time is given up at
// destruction.
constexpr auto quitPatience = 6s;

/// A callback may hold Refs, which only the main thread may copy or destroy. So it crosses in a box, which the main
/// thread empties when it makes the last call.
template <class Callback>
std::shared_ptr<Callback> boxed(Callback callback) {
    return std::make_shared<Callback>(std::move(callback));
}

Answer<std::string> answerOf(HttpResponse response) {
    const auto status = static_cast<Status>(response.status);
    if (status == Status::Ok)
        return {std::move(response.body)};
    if (status == Status::NoAnswer)
        return Answer<std::string>::failure(status, std::move(response.body));
    // Parses without throwing, because an error page need not be JSON. A body without a string
    // under "error" is reported as, for example, "HTTP status 502".
    const Json body = Json::parse(response.body, nullptr, false);
    const Json& reason = JsonTree::at(body, "error");
    return Answer<std::string>::failure(status, reason.is_string() ? reason.get<std::string>()
                                                                   : "HTTP status " + std::to_string(response.status));
}

}  // namespace

// The thread is the last member, so it starts when all that it uses exists and is joined before
// any of that is destroyed.
Connection::Connection(const ServerAddress& server, const std::string& dataFolder)
    : credentials(dataFolder, server), http(loop, server), channel(loop, http, channelEvents()),
      thread([this] { loop.run(); }) {
    identify();
}

Connection::~Connection() {
    loop.post([this] { channel.hurry(); });
    std::unique_lock lock(mutex);
    writesChanged.wait_for(lock, quitPatience, [&] { return unfinishedWrites == 0; });
    loop.stop();
}

Connection::Clock::time_point Connection::deadline() {
    return Clock::now() + patience;
}

void Connection::deliver() {
    for (const MainQueue::Call& call : arrived.take())
        stage().guard(nullptr, call);
}

// The flag is assigned inside the posted call because `fetch` reads it on the network's thread.
void Connection::setNetwork(bool on) {
    loop.post([this, on] { channel.setNetwork(hasNetwork = on); });
}

void Connection::ask(TreeChannel::Request request) {
    const int writes = request.message["op"] == "write";
    // Counted before the request is posted, so the destructor cannot see zero while a write is
    // still on its way to the other thread.
    countWrites(writes);
    const bool isLast = request.kind != TreeChannel::Kind::Listen;
    request.reply = [this, writes, isLast, reply = boxed(std::move(request.reply))](Answer<Json> answer) {
        // A Listen request may be answered repeatedly and keeps its callback. Any other empties
        // the box here, so that the callback is destroyed on the main thread.
        later([reply, isLast, answer = std::move(answer)]() mutable {
            (isLast ? std::exchange(*reply, nullptr) : *reply)(std::move(answer));
        });
        // Counts the write as finished when its answer arrives, not when it is delivered: the
        // destructor blocks the main thread, where no delivery could happen meanwhile.
        countWrites(-writes);
    };
    loop.post([this, request = std::move(request)]() mutable { channel.submit(std::move(request)); });
}

void Connection::unlisten(const std::string& path) {
    loop.post([this, path] { channel.unlisten(path); });
}

void Connection::identify() {
    loop.post([this, token = credentials.deviceToken] { channel.identify(token); });
}

void Connection::call(HttpRequest request, Bearer bearer, Received received, Clock::time_point until) {
    // The token is copied so that a rejection forgets the one that was sent, even if the
    // credentials have changed since.
    const std::string token = bearer == Bearer::Device    ? credentials.deviceToken
                              : bearer == Bearer::Account ? credentials.accountToken
                                                          : "";
    if (!token.empty())
        request.headers["authorization"] = "Bearer " + token;
    const int writes = request.method != "GET";
    countWrites(writes);
    auto cross = [this, writes, token, received = boxed(std::move(received))](Answer<std::string> answer) {
        const bool isSetback = answer.status == Status::NoAnswer || answer.status >= Status::TooOften;
        MainQueue::Call finish = [this, token, received, answer = std::move(answer)]() mutable {
            // Forgets before the callback runs, so the callback already finds the rejected token
            // gone.
            if (answer.status == Status::NotSignedIn)
                forget(token);
            std::exchange(*received, nullptr)(std::move(answer));
        };
        loop.after(isSetback ? failureDelay : 0ms,
                   [this, finish = std::move(finish)]() mutable { later(std::move(finish)); });
        countWrites(-writes);
    };
    loop.post([this, request = std::move(request), until, cross = std::move(cross)]() mutable {
        fetch(std::move(request), until, std::move(cross));
    });
}

Pending<> Connection::callFor(HttpRequest request, Bearer bearer) {
    return callFor<std::monostate>(std::move(request), bearer, ignoreValue);
}

// Blocks the caller until the answer is there, without `deliver`. On the network's thread it would
// wait forever, as that thread has to run the fetch. The promise is shared because std::function
// needs a copyable callback.
Answer<std::string> Connection::callAndWait(HttpRequest request) {
    const auto answer = std::make_shared<std::promise<Answer<std::string>>>();
    std::future<Answer<std::string>> awaited = answer->get_future();
    loop.post([this, request = std::move(request), answer] {
        fetch(request, deadline(), [answer](Answer<std::string> body) { answer->set_value(std::move(body)); });
    });
    return awaited.get();
}

TreeChannel::Events Connection::channelEvents() {
    return {
        [this](const std::string& token, const Answer<Json>& uids) { later([=, this] { identified(token, uids); }); },
        [this] { later([this] { reachable = false; }); },
        [this](std::string path, Json changes) {
            later([this, path = std::move(path), changes = std::move(changes)] { onChanged(path, changes); });
        }};
}

void Connection::identified(const std::string& token, const Answer<Json>& uids) {
    // Only now, so that whoever waits for the server never sees a user that it is about to reject.
    reachable = true;
    if (uids.status == Status::NotSignedIn)
        return forget(token);
    // An answer for a token that has since been replaced is ignored. An empty list leaves the
    // known uids as they are, and an unchanged one saves writing the file.
    if (!uids.ok() || token != credentials.deviceToken || uids.value.empty() || uids.value == credentials.uids)
        return;
    credentials.uids = uids.value.get<std::vector<std::string>>();
    credentials.save();
}

// Clears only the credentials that belong to this very token, so a late rejection of an old token
// does not touch a newer one.
void Connection::forget(const std::string& token) {
    if (token.empty())
        return;
    if (token == credentials.deviceToken) {
        credentials.deviceToken.clear();
        credentials.uids.clear();
        identify();
    } else if (token == credentials.accountToken) {
        credentials.accountToken.clear();
        credentials.accountName.clear();
    }
    credentials.save();
}

void Connection::fetch(HttpRequest request, Clock::time_point until, Received received) {
    if (!hasNetwork)
        return received(Answer<std::string>::failure(Status::NoAnswer, "the network is off"));
    // Rounds up, so that a remainder of 0.4 ms becomes 1 ms and not 0.
    http.fetch(std::move(request), std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()),
               [received = std::move(received)](HttpResponse response) { received(answerOf(std::move(response))); });
}

void Connection::countWrites(int change) {
    const std::lock_guard lock(mutex);
    unfinishedWrites += change;
    // One wake-up is enough, since only the destructor waits, and it tests the count itself.
    writesChanged.notify_one();
}
