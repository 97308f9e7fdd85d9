/*
 * Builds a store, one or two servers on it and a peer for each player, and offers helpers that
 * make records the server accepts. Tests act through the peers, and reach for the store or the
 * server process when they need to inspect, stop or restart something.
 */
#pragma once

#include "support/Strings.h"
#include "tests/server/Peer.h"
#include "tests/server/TestStore.h"

#include <gmock/gmock.h>

/// Ann and Bob, signed in. On PostgreSQL each has a server of their own, so every test crosses between servers.
class ServerTest : public testing::Test {
protected:
    // The high default rate keeps the request limit out of the way of ordinary tests.
    explicit ServerTest(std::vector<std::string> options = {"--request-rate", "100000"})
        : server(store.with(options)),
          otherServer(store.isShared() ? std::make_unique<ServerProcess>(store.with(options)) : nullptr) {
        ann.signIn();
        bob.signIn();
    }

    // `low_name` has to be the lower-case form of the name, or the server refuses the user.
    static Json user(const std::string& name, int points = 0) {
        return {{"name", name},   {"low_name", lowerCased(name)},
                {"level", 1},     {"points", points},
                {"victories", 0}, {"defeats", 0},
                {"time", 0}};
    }

    static Json message(const std::string& value) { return {{"Type", "Action"}, {"Value", value}}; }

    /// Ann sets up a battle against Bob.
    void startBattle(const std::string& path) {
        EXPECT_EQ(ann.set(path + "/Timestamp", JsonTree::serverTimestamp()), 200);
        EXPECT_EQ(ann.set(path + "/Players/" + ann.uid, {{"name", "Anna"}, {"points", 1}}), 200);
        EXPECT_EQ(ann.set(path + "/Players/" + bob.uid, {{"name", "Bobby"}, {"points", 2}}), 200);
    }

    // The order counts: `otherUrl` reads `otherServer`, and the peers need both addresses. In
    // reverse, the peers go before their servers are killed.
    TestStore store;
    ServerProcess server;
    std::unique_ptr<ServerProcess> otherServer;
    const std::string otherUrl = otherServer ? otherServer->url : server.url;
    Peer ann{server.url};
    Peer bob{otherUrl};
};
