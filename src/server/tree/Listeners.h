#pragma once

#include "support/wire/Protocol.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <memory>
#include <unordered_set>

class EventLoop;
class WebSocket;

/// Which sockets follow which paths, and the sending of changes to them. It belongs to the loop's thread.
class Listeners {
public:
    using Socket = std::shared_ptr<WebSocket>;

    explicit Listeners(EventLoop& loop) : loop(loop) {}

    void add(const std::string& path, const Socket& socket) { audiences[path].insert(socket); }
    void remove(const std::string& path, const Socket& socket);

    /// Sends each path's listeners one event with their share of `changes`, an object from path to new value.
    /// The last battle is followed by every game and written by any player, so it goes out at most once a second:
    /// changes that come sooner wait, and only the latest of them is sent.
    void announce(const Json& changes);
    /// Closes every socket that listens.
    void dismissAll();

private:
    void announceNow(const Json& changes);
    /// Merges a change of the last battle into those that wait.
    void hold(const std::string& path, const Json& value);
    void releaseHeld();
    void flushSoon(const Socket& socket);
    void flushSome();

    EventLoop& loop;
    std::map<std::string, std::unordered_set<Socket>, std::less<>> audiences;
    /// A crowd is served a few sockets at a time, so that a battle's message never waits for the presence list,
    /// and the changes that come while a socket waits share one write.
    std::deque<Socket> unflushed;
    std::unordered_set<const WebSocket*> isUnflushed;
    /// Changes of the last battle that wait, from path to value. No path lies below another.
    Json held = Json::object();
    bool isPacing = false;
};
