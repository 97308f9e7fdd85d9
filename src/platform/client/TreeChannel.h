#pragma once

#include "platform/online/Pending.h"
#include "support/net/Http.h"

#include <nlohmann/json.hpp>

/// The socket to the tree, kept open: when it is lost it is opened again, and whatever was unanswered or followed is
/// asked for again, in the original order. It belongs to the network's thread.
class TreeChannel {
public:
    using Clock = std::chrono::steady_clock;
    using Reply = std::function<void(Answer<Json>)>;

    enum class Kind {
        Repeatable,  ///< Sent again when the connection was lost before the answer.
        Once,        ///< Fails instead, because nobody knows whether it was carried out.
        Listen,      ///< Has no deadline, and is answered anew on each connection until its path is unlistened.
    };

    struct Request {
        Json message;
        Kind kind;
        Clock::time_point deadline;
        Reply reply;
    };

    struct Events {
        std::function<void(const std::string& token, Answer<Json> uids)> identified;
        std::function<void()> lost;
        std::function<void(std::string path, Json changes)> changed;
    };

    /// One line from the server: the changes below a path that is followed, or the answer to a request.
    struct Message {
        std::optional<std::string> event{};  ///< The path, for changes.
        Json changes{};
        std::int64_t id = 0;
        Answer<Json> answer{};
    };

    TreeChannel(EventLoop& loop, const HttpClient& http, Events events);

    /// Throws Wire::Refusal when the line is malformed.
    static Message decode(std::string_view line);

    /// The first call opens the socket.
    void identify(std::string token);
    void submit(Request request);
    void unlisten(const std::string& path);
    void setNetwork(bool on);
    /// From now on a failed attempt to connect fails all that waits, and the next attempt is made at once.
    void hurry();

private:
    struct Entry : Request {
        bool wasSent = false;
    };

    void tick();
    void connect();
    void opened(std::shared_ptr<WebSocket> fresh);
    void closed();
    void sendIdentity();
    void receive(std::string_view line);
    void failWhere(const std::function<bool(const Entry&)>& test, const std::string& reason);

    EventLoop& loop;
    const HttpClient& http;
    Events events;
    std::optional<std::string> token;
    std::shared_ptr<WebSocket> socket;
    std::map<std::int64_t, Entry> entries;
    std::int64_t lastId = 0;
    Clock::time_point nextAttempt;
    std::chrono::milliseconds retryDelay{};
    bool isConnecting = false;
    bool hasNetwork = true;
    bool isHurried = false;
};
