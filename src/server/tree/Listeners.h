#pragma once

#include "support/wire/Protocol.h"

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
    void announce(const Json& changes);
    /// Closes every socket that listens.
    void dismissAll();

private:
    void flushSoon(const Socket& socket);
    void flushSome();

    EventLoop& loop;
    std::map<std::string, std::unordered_set<Socket>, std::less<>> audiences;
    /// A crowd is served a few sockets at a time, so that a battle's message never waits for the presence list,
    /// and the changes that come while a socket waits share one write.
    std::deque<Socket> unflushed;
    std::unordered_set<const WebSocket*> isUnflushed;
};
