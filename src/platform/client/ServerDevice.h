/*
 * Declares one object that answers for sign-in, files and plain reads, so that all three work with
 * the same connection and identity.
 */
#pragma once

#include "platform/client/Connection.h"
#include "platform/online/FileStore.h"
#include "platform/online/RestReads.h"
#include "platform/online/SignIn.h"

/// What a device does with a server over HTTP without an account.
class ServerDevice : public SignIn, public FileStore, public RestReads {
public:
    explicit ServerDevice(Connection& connection) : connection(connection) {}

    std::optional<std::string> currentUser() const override;
    Pending<std::string> signInAnonymously() override;
    bool owns(std::string_view uid) const override;

    Pending<std::string> download(const std::string& path) override;
    Pending<> upload(const std::string& path, std::string bytes) override;

    Answer<Snapshot> get(const std::string& location) override;

private:
    // Not owned, so it must outlive this object. The uids and tokens live in its credentials,
    // which other clients of the connection also use.
    Connection& connection;
};
