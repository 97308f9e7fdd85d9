#pragma once

// A server's store for the fuzz targets of the server: SQLite in memory, with one device signed in. Inputs may write
// "@uid" for that device's uid, which the fuzzer could never guess.

#include "server/Caller.h"
#include "server/store/Database.h"
#include "server/tree/Tree.h"
#include "server/web/Handlers.h"
#include "support/net/Url.h"

#include <sodium.h>

#include <memory>

namespace Fuzz {

class Store {
public:
    /// A new store after so many inputs, lest what they write pile up.
    static constexpr int inputsPerStore = 2000;

    Database& database() {
        if (!store || ++inputs > inputsPerStore)
            open();
        return *store;
    }

    const Caller& device() const { return device_; }
    const std::string& deviceToken() const { return deviceToken_; }
    /// Of an account that the device has signed in to.
    const std::string& accountToken() const { return accountToken_; }

    /// The input with the placeholder replaced.
    std::string ownedBy(std::string_view input) const {
        std::string text(input);
        for (std::size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += device_.uids[0].size())
            text.replace(at, placeholder.size(), device_.uids[0]);
        return text;
    }

private:
    static constexpr std::string_view placeholder = "@uid";

    void open() {
        if (sodium_init() < 0)
            std::abort();
        store = openSqlite(":memory:");
        inputs = 0;
        createSchema(*store);
        const Devices::Issued issued = Devices::enrol(*store);
        deviceToken_ = issued.token;
        device_ = Devices::identify(*store, issued.token);
        const Caller theOperator{{}, true};
        store->transact(Database::Lock::Tree, [&] {
            Tree(*store, theOperator).write({{"MaxBattleVersion", 2}, {"BattleRecord/Enable", true}});
        });
        const Json user = {{"name", "Zoe_1"}, {"low_name", "zoe_1"}, {"level", 7}, {"points", 150},
                           {"victories", 2},  {"defeats", 1},        {"time", 0}};
        store->transact(Database::Lock::Tree, [&] {
            Tree(*store, device_)
                .write({{"Users/" + issued.uid, user}, {"LastBattle", {{"Player2", "Ann"}, {"Replay", ""}}}});
        });
        const HttpRequest request{"POST", "/games/accounts", R"({"name": "Fuzzer", "password": "a password"})"};
        const RequestTarget target = *RequestTarget::parse(request.target);
        const HttpResponse account = Handlers::createAccount({*store, request, target});
        accountToken_ = Wire::textField(Wire::parse(account.body), "token");
    }

    std::unique_ptr<Database> store;
    int inputs = 0;
    Caller device_;
    std::string deviceToken_;
    std::string accountToken_;
};

}  // namespace Fuzz
