/*
 * Loads one server's tokens and uids from a JSON file on construction and writes all four values
 * back in save(). Other classes change the public fields directly, so a change outlasts this run
 * only if save() follows it.
 */
#include "platform/client/Credentials.h"

#include "platform/online/Snapshot.h"
#include "support/Files.h"
#include "support/Log.h"
#include "support/net/Url.h"

#include <nlohmann/json.hpp>

Credentials::Credentials(const std::string& dataFolder, const ServerAddress& server)
    : file(fmt::format("{}/tokens-{}-{}-{}.json", dataFolder, server.usesTls ? "https" : "http",
                       percentEncoded(server.host), server.port)) {
    // With exceptions switched off, text that does not parse gives a discarded value instead of
    // throwing.
    const Snapshot stored("", std::make_shared<Json>(Json::parse(readFile(file).value_or(""), nullptr, false)));
    for (const Json& uid : stored.child("uids").json())
        if (uid.is_string())
            uids.push_back(uid);
    // A token without uids is ignored, because whoever finds a device token takes the first uid
    // unchecked.
    if (!uids.empty())
        deviceToken = stored.child("deviceToken").text().value_or("");
    accountToken = stored.child("accountToken").text().value_or("");
    accountName = stored.child("accountName").text().value_or("");
}

void Credentials::save() const {
    try {
        replaceFile(file, Wire::print({{"deviceToken", deviceToken},
                                       {"uids", uids},
                                       {"accountToken", accountToken},
                                       {"accountName", accountName}}));
    } catch (const std::system_error& error) {
        Log::error("The sign-in cannot be remembered: {}", error.what());
    }
}
