/*
 * Signs the device in without an account, moves files and reads JSON over HTTP. Signing in stores
 * the uid and token in the connection's credentials, from which currentUser() and owns() answer
 * without asking the server. The file calls use the device's token, so they belong after a
 * sign-in.
 */
#include "platform/client/ServerDevice.h"

#include "support/Strings.h"

namespace {

using Bearer = Connection::Bearer;

/// The uid in a path may come from a save or from another player.
std::string fileTarget(const std::string& path) {
    // Split before encoding, so that slashes still separate while other special characters cannot
    // alter the target: "saves/a b?" becomes "/files/saves/a%20b%3F".
    std::string target = "/files";
    for (const std::string_view segment : split(path, '/'))
        target += '/' + percentEncoded(segment);
    return target;
}

}  // namespace

std::optional<std::string> ServerDevice::currentUser() const {
    const Credentials& credentials = connection.credentials;
    // The first uid exists whenever there is a token: both loading and signing in see to that.
    return credentials.deviceToken.empty() ? std::nullopt : std::optional(credentials.uids.front());
}

Pending<std::string> ServerDevice::signInAnonymously() {
    if (const auto uid = currentUser()) {
        Pending<std::string> known;
        connection.later([known, uid] { known.settle({*uid}); });
        return known;
    }
    return connection.callFor<std::string>({"POST", "/sign-in"}, Bearer::Nobody, [this](const std::string& body) {
        // Of two sign-ins that overlap, the first stands.
        if (!currentUser()) {
            const Json issued = Wire::parse(body);
            connection.credentials.uids = {Wire::textField(issued, "uid")};
            // Set after the uids, because currentUser() goes by the token: if the body has none,
            // the exception leaves the device signed out.
            connection.credentials.deviceToken = Wire::textField(issued, "token");
            connection.credentials.save();
            connection.identify();
        }
        // A later answer that overlaps gets the uid already stored, not the one in its own body.
        return currentUser().value();
    });
}

bool ServerDevice::owns(std::string_view uid) const {
    return std::ranges::count(connection.credentials.uids, uid) > 0;
}

Pending<std::string> ServerDevice::download(const std::string& path) {
    return connection.callFor<std::string>({"GET", fileTarget(path)}, Bearer::Device, [](std::string bytes) {
        // A file of exactly the limit still passes.
        if (bytes.size() > Wire::maxFileBytes)
            throw std::runtime_error("the file is too large");
        return bytes;
    });
}

Pending<> ServerDevice::upload(const std::string& path, std::string bytes) {
    return connection.callFor({"PUT", fileTarget(path), std::move(bytes)}, Bearer::Device);
}

Answer<Snapshot> ServerDevice::get(const std::string& location) {
    return decoded<Snapshot>(connection.callAndWait({"GET", '/' + location}), [](const std::string& body) {
        return Snapshot("", std::make_shared<Json>(Wire::parse(body)));
    });
}
