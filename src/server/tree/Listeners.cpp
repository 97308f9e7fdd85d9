/*
 * Turns a set of changes into one event for each followed path and brings it to that path's
 * sockets. `announce` lets most changes out at once through `announceNow`, but those of the paced
 * path may be held for a timer that sends them together. Small audiences are flushed on the spot,
 * while sockets of larger ones join a queue that `flushSome` works off in turns. The callbacks
 * given to the loop hold a bare `this`, so this object must outlive them.
 */
#include "server/tree/Listeners.h"

#include "support/net/EventLoop.h"
#include "support/net/WebSocket.h"
#include "support/wire/JsonTree.h"

namespace {

constexpr std::size_t socketsPerTurn = 8;
constexpr std::chrono::milliseconds turnInterval{1};
/// A turn serves at least one in this many of those who wait, so that a larger crowd is not left far behind.
constexpr std::size_t waitingPerServed = 250;
constexpr std::string_view pacedPath = "LastBattle";
constexpr std::chrono::seconds pacedInterval{1};

// "LastBattle" and "LastBattle/Replay" are paced, "LastBattles" is not.
bool isPaced(std::string_view path) {
    return path.starts_with(pacedPath) && (path.size() == pacedPath.size() || path[pacedPath.size()] == '/');
}

}  // namespace

void Listeners::remove(const std::string& path, const Socket& socket) {
    const auto audience = audiences.find(path);
    if (audience != audiences.end() && audience->second.erase(socket) && audience->second.empty())
        audiences.erase(audience);
}

void Listeners::announce(const Json& changes) {
    Json now = Json::object();
    for (const auto& [path, value] : changes.get_ref<const Json::object_t&>()) {
        if (isPaced(path) && isPacing)
            hold(path, value);
        else
            now[path] = value;
    }
    // The first paced change goes out at once and starts the timer. `isPacing` is still false
    // throughout the loop above, so paced paths that arrive in the same call leave together.
    const bool startsPacing =
        !isPacing && std::ranges::any_of(now.items(), [](const auto& change) { return isPaced(change.key()); });
    if (startsPacing) {
        isPacing = true;
        loop.after(pacedInterval, [this] { releaseHeld(); });
    }
    if (!now.empty())
        announceNow(now);
}

// Keeps the held paths apart. If "LastBattle" is held, a change of "LastBattle/Replay" is put into
// its value; if only "LastBattle/Replay" is held, a change of "LastBattle" replaces it.
void Listeners::hold(const std::string& path, const Json& value) {
    for (auto entry = held.begin(); entry != held.end();) {
        const std::string& other = entry.key();
        if (path.starts_with(other + '/')) {
            JsonTree::put(entry.value(), JsonTree::relative(path, other), value);
            return;
        }
        entry = other == path || other.starts_with(path + '/') ? held.erase(entry) : std::next(entry);
    }
    held[path] = value;
}

void Listeners::releaseHeld() {
    // A whole interval without changes ends the pacing, and the next change goes out at once
    // again.
    if (held.empty()) {
        isPacing = false;
        return;
    }
    announceNow(std::exchange(held, Json::object()));
    loop.after(pacedInterval, [this] { releaseHeld(); });
}

void Listeners::announceNow(const Json& changes) {
    // The keys are views of the paths in `audiences`, so no audience may be removed before the
    // last event is queued.
    std::map<std::string_view, Json> shares;
    for (const auto& [path, value] : changes.get_ref<const Json::object_t&>()) {
        // Visits the path and all above it: for "a/b/c" these are "a", "a/b" and, once `end` is
        // npos, "a/b/c".
        for (std::size_t end = 0; end != std::string::npos;) {
            end = path.find('/', end + 1);
            if (const auto above = audiences.find(std::string_view(path).substr(0, end)); above != audiences.end())
                shares[above->first][std::string(JsonTree::relative(path, above->first))] = value;
        }
        // The slash keeps "Battle/70" from counting as below "Battle/7". In the sorted map the
        // paths below stand side by side.
        const std::string prefix = path + '/';
        for (auto below = audiences.lower_bound(prefix); below != audiences.end() && below->first.starts_with(prefix);
             ++below)
            shares[below->first][""] = JsonTree::at(value, JsonTree::relative(below->first, path));
    }
    for (auto& [path, share] : shares) {
        const std::string event = Wire::print({{"event", path}, {"changes", std::move(share)}});
        const auto& audience = audiences.find(path)->second;
        for (const Socket& socket : audience) {
            socket->queue(event);
            audience.size() <= socketsPerTurn ? socket->flush() : flushSoon(socket);
        }
    }
}

void Listeners::dismissAll() {
    for (const auto& [path, audience] : audiences)
        for (const Socket& socket : audience)
            socket->close();
}

void Listeners::flushSoon(const Socket& socket) {
    // If others already wait, a turn is due, since `flushSome` arranges the next one while any are
    // left.
    if (unflushed.empty())
        loop.post([this] { flushSome(); });
    if (isUnflushed.insert(socket.get()).second)
        unflushed.push_back(socket);
}

void Listeners::flushSome() {
    // Up to 2249 waiting sockets are served 8 a turn; 5000 are served 20.
    const std::size_t share = std::max(socketsPerTurn, unflushed.size() / waitingPerServed);
    for (std::size_t served = 0; served < share && !unflushed.empty(); ++served) {
        unflushed.front()->flush();
        // Before the pop, which may release the last owner of the socket.
        isUnflushed.erase(unflushed.front().get());
        unflushed.pop_front();
    }
    if (!unflushed.empty())
        loop.after(turnInterval, [this] { flushSome(); });
}
