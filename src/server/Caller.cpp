/*
 * Issues random tokens and finds the uids that a token stands for. enrol() stores a token's hash
 * and hands the token itself back, and identify() hashes what it is given to look for the same
 * value.
 */
#include "server/Caller.h"

#include "server/store/Database.h"

#include <fmt/format.h>
#include <sodium.h>

namespace {

constexpr std::size_t tokenBytes = 32;
constexpr std::size_t uidBytes = 12;

std::string hex(const std::vector<unsigned char>& bytes) {
    // Two digits for each byte, so the bytes 10 and 255 give "0aff". A token of 32 bytes thus has
    // 64 digits.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string randomHex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    // libsodium must be initialised by now, which serve() in main.cpp sees to.
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes);
}

}  // namespace

Wire::Refusal Caller::refusal(std::string_view what) const {
    if (!isSignedIn())
        return {Wire::Status::NotSignedIn, fmt::format("sign in to {}", what)};
    return {Wire::Status::Forbidden, fmt::format("you may not {}", what)};
}

std::string Tokens::create() {
    return randomHex(tokenBytes);
}

std::string Tokens::hash(std::string_view token) {
    std::vector<unsigned char> digest(crypto_generichash_BYTES);
    // No key and no salt goes in, so equal tokens give equal digests, and a query can search by
    // them.
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return hex(digest);
}

Devices::Issued Devices::enrol(Database& database) {
    Issued issued{randomHex(uidBytes), Tokens::create()};
    database.query("INSERT INTO devices VALUES ($1, $2)", {Tokens::hash(issued.token), issued.uid});
    return issued;
}

Caller Devices::identify(Database& database, std::string_view token) {
    Caller caller;
    if (token.empty())
        return caller;
    // The second column is there for the order alone: 0 puts the device's own uid ahead of the
    // restored ones.
    for (Row& row : database.query("SELECT uid, 0 FROM devices WHERE token_hash = $1 UNION ALL "
                                   "SELECT uid, 1 FROM restored_uids WHERE token_hash = $1 ORDER BY 2",
                                   {Tokens::hash(token)}))
        caller.uids.push_back(std::move(row[0]));
    if (!caller.isSignedIn())
        throw Wire::Refusal(Wire::Status::NotSignedIn, "the token is not known");
    return caller;
}
