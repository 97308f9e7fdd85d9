#pragma once

#include <memory>
#include <string>

struct ServerAddress;

/// Provides every service of platform/online/, and those of platform/cloud/ but push messages, from one server.
/// It must outlive the stage, so that what the game writes while it quits is still sent.
class ServerBackend {
public:
    /// The device's tokens are kept in `dataFolder`.
    ServerBackend(const ServerAddress& server, const std::string& dataFolder);
    ~ServerBackend();

    /// Hands the game what has arrived. Call it before each frame of the stage.
    void deliver();
    /// Off, it is as if the device had no network.
    void setNetwork(bool on);

private:
    struct Clients;

    std::unique_ptr<Clients> clients;
};
