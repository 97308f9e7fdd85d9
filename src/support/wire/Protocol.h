#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

using Json = nlohmann::json;

/// What the game and the server must agree on. docs/server.md describes the messages.
namespace Wire {

constexpr std::size_t maxFileBytes = 10 << 20;
constexpr std::size_t maxMessageBytes = 512 << 10;
constexpr std::size_t maxReportBytes = 64 << 10;
constexpr std::size_t maxReportsPerCall = 100;
/// The most that one read of the tree gives.
constexpr std::size_t maxReadBytes = 8 << 20;
constexpr std::size_t maxKeyBytes = 64;
/// How deep a JSON text may nest, and how many keys a path may have.
constexpr int maxDepth = 16;

constexpr std::size_t minPasswordBytes = 8;
constexpr std::size_t maxPasswordBytes = 128;

constexpr const char* socketTarget = "/tree";
/// Carries the device's token in the requests whose bearer token is an account's.
constexpr const char* deviceHeader = "x-device-token";

constexpr std::array<std::string_view, 2> leaderboards = {"brakken_richest_players", "brakken_monsters_defeat"};
constexpr std::array<std::string_view, 5> achievements = {"brakken_millionaire", "brakken_explorer", "brakken_warrior",
                                                          "noble", "brakken_trophy_collector"};

/// The outcome of a request, over HTTP and over the socket alike.
enum class Status {
    NoAnswer = 0,
    Ok = 200,
    Malformed = 400,
    NotSignedIn = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    TooOften = 429,
    Unavailable = 503,
    Full = 507,
};

/// A request that is not carried out. The text is meant for the client.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}

    Status status;
};

/// Throws Refusal when the text is malformed or nests too deeply.
Json parse(std::string_view text);
/// One line. Bytes that are not UTF-8 are replaced.
std::string print(const Json& value);

/// A member of an object. These throw Refusal when it is missing or of another type.
const std::string& textField(const Json& object, const char* name);
std::int64_t integerField(const Json& object, const char* name);

/// The rule for nicknames and account names: 4 to 19 letters from A to Z, digits and underscores.
bool isValidName(std::string_view name);

}  // namespace Wire
