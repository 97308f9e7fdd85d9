#pragma once

#include "server/Allowance.h"
#include "server/OperatorValues.h"
#include "server/store/Workers.h"
#include "server/tree/Listeners.h"
#include "server/tree/Sequencer.h"
#include "support/net/EventLoop.h"
#include "support/net/Http.h"

#include <unordered_map>

class Session;

struct ServerLimits {
    /// What one address earns a second for HTTP, and each socket for the tree. A plain request costs 1.
    double requestRate = 100;
    /// Sockets of one address, and as many connections again that have yet to make their request.
    int socketsPerAddress = 200;
    /// New devices for one address. Each may add itself to the presence list that every login reads.
    double signInsPerHour = 20;
    std::int64_t maxFileStoreBytes = std::int64_t(10) << 30;
};

/// The backend. One thread serves the network and never waits: the tree goes to the sequencer, and HTTP to workers.
class Server : private HttpHandler {
public:
    /// Prepares the store and starts to listen. Throws when it cannot.
    Server(const OpenDatabase& open, ListenOptions where, const OperatorValues& values, ServerLimits limits);

    int port() const { return port_; }
    /// Serves until SIGTERM or SIGINT.
    void run();

private:
    /// What is known of one network address.
    struct Visitor {
        Allowance allowance;
        Allowance signIns;
        int sockets = 0;
        int waiting = 0;  ///< Connections that are yet to make their request.

        bool isForgotten() { return sockets == 0 && waiting == 0 && allowance.isFull() && signIns.isFull(); }
    };

    std::optional<HttpResponse> screen(const HttpRequest& head, std::size_t bodyBytes,
                                       const std::string& peer) override;
    std::shared_ptr<void> admit(const std::string& peer) override;
    void handle(HttpRequest request, Respond respond) override;
    void adopt(std::shared_ptr<WebSocket> socket, const std::string& peer) override;

    Visitor& visitorAt(const std::string& peer);
    void keepHouse();
    void pruneTree();

    ServerLimits limits;
    std::string remoteValues;
    std::unordered_map<std::string, Visitor> visitors;
    // The threads come last: they post to the loop until they are joined.
    EventLoop loop;
    Listeners listeners{loop};
    std::unordered_set<std::shared_ptr<Session>> sessions;
    Sequencer sequencer;
    Workers storeWorkers;
    Workers passwordWorkers;
    int port_;
};
