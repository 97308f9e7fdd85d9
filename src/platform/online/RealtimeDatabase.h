#pragma once

#include "platform/online/Pending.h"
#include "platform/online/Snapshot.h"
#include "support/Current.h"

/// Keeps a listener alive. Once it is reset or destroyed the listener is never called again, so a component that holds
/// it as a member may capture `this`.
using Subscription = std::shared_ptr<void>;

/// The JSON tree that all players share. Calls are carried out in the order in which they are made, so a read sees the
/// writes before it. Writes outlast a short loss of the connection, and the quitting of the game.
/// To build a value, include support/wire/JsonTree.h, which also has the server's timestamp.
class RealtimeDatabase : public Current<RealtimeDatabase> {
public:
    /// Gets a failure when the server refuses to let the place be followed, but not when the connection is lost.
    using Listener = std::function<void(const Answer<Snapshot>&)>;
    /// Edits the value in place, and returns false to leave it as it is. It runs again if another writer came between.
    using Change = std::function<bool(Json& value)>;

    virtual ~RealtimeDatabase() = default;

    /// A new key for a child of a list. It sorts after every key that this device made before.
    std::string pushKey();

    virtual Pending<> set(const std::string& path, const Json& value) = 0;
    Pending<> remove(const std::string& path);
    /// Sets a new child of `path`.
    Pending<> push(const std::string& path, const Json& value) { return set(path + '/' + pushKey(), value); }
    virtual Pending<Snapshot> read(const std::string& path) = 0;
    /// Writes the children that `change` altered, all or none, provided that nobody else has altered those.
    virtual Pending<> transact(const std::string& path, Change change) = 0;

    /// Tells the value that the place has, and then each new one.
    [[nodiscard]] virtual Subscription onValue(const std::string& path, Listener listener) = 0;
    /// Tells each child once: those that are there in the order of their keys, and then each new one.
    [[nodiscard]] virtual Subscription onChildAdded(const std::string& path, Listener listener) = 0;

private:
    std::int64_t lastPushTime = 0;
};
