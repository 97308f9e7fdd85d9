#pragma once

#include "support/net/EventLoop.h"
#include "support/net/Http.h"
#include "support/wire/JsonTree.h"

#include <deque>

/// A client that speaks the protocol by hand, and waits for each answer. It throws when nothing comes for a minute.
class Peer {
public:
    explicit Peer(const ServerAddress& server) : client(loop, server) {}
    explicit Peer(const std::string& url) : Peer(ServerAddress::parse(url)) {}

    std::string uid;
    std::string token;

    /// With the peer's token, unless the request has another.
    HttpResponse http(HttpRequest request);
    /// Becomes a new device.
    void signIn();

    /// Opens the socket if need be. Returns the request's id.
    int send(Json message);
    void sendLine(const std::string& line);
    /// The next answer; null once the socket has closed.
    Json nextAnswer();
    Json nextEvent();
    Json ask(Json message);
    /// The events that were announced before now.
    std::deque<Json> takeEvents();
    /// Stops reading, like a client that hangs.
    void setStalled(bool on) { socket->setPaused(on); }

    static Json writing(const std::string& path, const Json& value);
    int set(const std::string& path, const Json& value) { return ask(writing(path, value))["status"]; }
    Json read(const std::string& path) { return ask({{"op", "read"}, {"path", path}})["value"]; }
    Json listen(const std::string& path) { return ask({{"op", "listen"}, {"path", path}})["value"]; }

private:
    void runUntil(const std::function<bool()>& condition);
    void connect();
    Json takeFirst(std::deque<Json>& queue);

    EventLoop loop;
    HttpClient client;
    std::shared_ptr<WebSocket> socket;
    std::deque<Json> answers;
    std::deque<Json> events;
    int lastId = 0;
    bool isClosed = false;
};
