#pragma once

#include "engine/scene/MainQueue.h"
#include "platform/client/Credentials.h"
#include "platform/client/TreeChannel.h"
#include "platform/online/Reachability.h"
#include "support/net/EventLoop.h"

#include <condition_variable>
#include <thread>

/// The way to one server: the network's thread, and the crossing to it and back. It is called on the main thread, and
/// its callbacks run there, inside `deliver`. When it is destroyed it first waits a moment for unfinished writes.
class Connection : public Reachability {
public:
    using Clock = TreeChannel::Clock;
    using Received = std::function<void(Answer<std::string>)>;

    /// Which token an HTTP request bears. One that the server rejects is forgotten.
    enum class Bearer { Nobody, Device, Account };

    Connection(const ServerAddress& server, const std::string& dataFolder);
    ~Connection() override;

    Credentials credentials;
    /// Hears the changes at a path that is followed.
    std::function<void(const std::string& path, const Json& changes)> onChanged;

    /// When a call that begins now must have ended.
    static Clock::time_point deadline();

    bool isReachable() const override { return reachable; }
    /// Runs the callbacks of what has arrived.
    void deliver();
    /// Runs `call` in the next `deliver`.
    void later(MainQueue::Call call) { arrived.post(std::move(call)); }
    /// Off, it is as if the device had no network.
    void setNetwork(bool on);

    void ask(TreeChannel::Request request);
    void unlisten(const std::string& path);
    /// Tells the server the device's token again, and learns which uids it owns now.
    void identify();

    void call(HttpRequest request, Bearer bearer, Received received, Clock::time_point until = deadline());
    /// Answers with what `decode` makes of the body. What that throws is a failure.
    template <class T, class Decode>
    Pending<T> callFor(HttpRequest request, Bearer bearer, Decode decode);
    Pending<> callFor(HttpRequest request, Bearer bearer);
    Answer<std::string> callAndWait(HttpRequest request);

private:
    TreeChannel::Events channelEvents();
    void identified(const std::string& token, const Answer<Json>& uids);
    void forget(const std::string& token);
    /// On the network's thread.
    void fetch(HttpRequest request, Clock::time_point until, Received received);
    void countWrites(int change);

    MainQueue arrived;
    bool reachable = false;

    std::mutex mutex;
    std::condition_variable writesChanged;
    int unfinishedWrites = 0;

    EventLoop loop;
    HttpClient http;
    TreeChannel channel;
    bool hasNetwork = true;  ///< Belongs to the network's thread.
    std::jthread thread;
};

/// `answer` with its value passed through `decode`.
template <class T, class From, class Decode>
Answer<T> decoded(Answer<From> answer, const Decode& decode) {
    if (!answer.ok())
        return Answer<T>::failure(answer.status, std::move(answer.error));
    try {
        return {decode(std::move(answer.value))};
    } catch (const std::exception& error) {
        return Answer<T>::failure(Wire::Status::Unavailable, std::string("unreadable answer: ") + error.what());
    }
}

/// A `decode` for answers that say nothing.
inline constexpr auto ignoreValue = [](const auto&) { return std::monostate(); };

template <class T, class Decode>
// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on, which the check misses in a template
Pending<T> Connection::callFor(HttpRequest request, Bearer bearer, Decode decode) {
    Pending<T> pending;
    call(std::move(request), bearer,
         [pending, decode](Answer<std::string> body) { pending.settle(decoded<T>(std::move(body), decode)); });
    return pending;
}
