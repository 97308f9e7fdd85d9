#pragma once

#include "support/wire/Protocol.h"

#include <algorithm>
#include <vector>

class Database;

/// Whom a request comes from.
struct Caller {
    /// The device's own uid, then those that it gained by restoring a saved game. Empty without a token.
    std::vector<std::string> uids;
    bool isOperator = false;

    bool isSignedIn() const { return !uids.empty(); }
    bool owns(std::string_view uid) const { return std::ranges::find(uids, uid) != uids.end(); }
    /// What to throw when this caller may not do `what`.
    Wire::Refusal refusal(std::string_view what) const;
};

/// The secrets that devices and accounts are known by. Only their hashes are stored.
namespace Tokens {

std::string create();
std::string hash(std::string_view token);

}  // namespace Tokens

/// Anonymous sign-in.
namespace Devices {

struct Issued {
    std::string uid;
    std::string token;
};

Issued enrol(Database& database);
/// The empty token is nobody. Throws Refusal for one that was never issued.
Caller identify(Database& database, std::string_view token);

}  // namespace Devices
