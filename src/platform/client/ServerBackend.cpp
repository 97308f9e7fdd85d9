/*
 * Builds the clients of one server around a single shared connection and passes the calls of each
 * frame on to them.
 */
#include "platform/client/ServerBackend.h"

#include "platform/client/ServerCloud.h"
#include "platform/client/ServerDatabase.h"
#include "platform/client/ServerDevice.h"
#include "platform/client/ServerGameServices.h"

struct ServerBackend::Clients {
    Clients(const ServerAddress& server, const std::string& dataFolder) : connection(server, dataFolder) {}

    // Declared first, so it is destroyed last: ServerCloud still sends its remaining reports
    // through it from its destructor.
    Connection connection;
    ServerDatabase database{connection};
    ServerDevice device{connection};
    ServerGameServices gameServices{connection, device};
    ServerCloud cloud{connection};
};

ServerBackend::ServerBackend(const ServerAddress& server, const std::string& dataFolder)
    : clients(std::make_unique<Clients>(server, dataFolder)) {}

ServerBackend::~ServerBackend() = default;

void ServerBackend::deliver() {
    // Paths without a live follower go first, so that a change delivered next finds no mirror for
    // them.
    clients->database.dropUnheard();
    clients->connection.deliver();
    clients->cloud.sendReportsIfDue();
}

void ServerBackend::setNetwork(bool on) {
    clients->connection.setNetwork(on);
}
