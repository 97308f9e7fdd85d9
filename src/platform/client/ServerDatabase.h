#pragma once

#include "platform/client/Connection.h"
#include "platform/online/RealtimeDatabase.h"

/// The tree of a server. Each path that is followed has a mirror, which the server's changes keep up to date.
class ServerDatabase : public RealtimeDatabase {
public:
    explicit ServerDatabase(Connection& connection);

    Pending<> set(const std::string& path, const Json& value) override;
    Pending<Snapshot> read(const std::string& path) override;
    Pending<> transact(const std::string& path, Change change) override;
    Subscription onValue(const std::string& path, Listener listener) override;
    Subscription onChildAdded(const std::string& path, Listener listener) override;

    /// Stops following the paths that nobody listens to any more.
    void dropUnheard();

private:
    struct Follower;
    struct Transaction;

    struct Mirror {
        std::shared_ptr<Json> value;  ///< Null until the server has told it. Snapshots share it.
        std::optional<Answer<Snapshot>> refusal;
        std::vector<std::weak_ptr<Follower>> followers;
        std::int64_t revision = 0;
    };

    Subscription follow(const std::string& path, Listener listener, bool wantsChildren);
    void replace(const std::string& path, Answer<Json> answer);
    void patch(const std::string& path, const Json& changes);
    void tellAll(const std::string& path);
    static void tell(const std::weak_ptr<Follower>& follower, const std::string& path, const Mirror& mirror);

    /// `readsAfresh` distrusts the mirror.
    void attempt(const Transaction& transaction, bool readsAfresh = false);
    void commit(const Transaction& transaction, const Json& before);

    Connection& connection;
    std::map<std::string, Mirror> mirrors;
};
