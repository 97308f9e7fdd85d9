/*
 * Reads the token and the query parameters out of a request for the handlers, and builds the three
 * kinds of answer they give: JSON, raw bytes and a refusal.
 */
#include "server/web/Call.h"

#include "support/Strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

std::string_view Call::token() const {
    // The trailing space belongs to the scheme, so "Bearer abc" gives "abc" and any other scheme
    // counts as no token.
    constexpr std::string_view scheme = "Bearer ";
    const std::string_view credentials = request.header("authorization");
    return credentials.starts_with(scheme) ? credentials.substr(scheme.size()) : "";
}

const std::string& Call::text(std::string_view name) const {
    const auto parameter = target.parameters.find(name);
    if (parameter == target.parameters.end())
        throw Wire::Refusal(Wire::Status::Malformed, fmt::format("the parameter {} is missing", name));
    return parameter->second;
}

std::int64_t Call::integer(std::string_view name) const {
    if (const auto number = parseNumber<std::int64_t>(text(name)))
        return *number;
    throw Wire::Refusal(Wire::Status::Malformed, fmt::format("the parameter {} must be a whole number", name));
}

HttpResponse jsonAnswer(const Json& value) {
    return {200, Wire::print(value)};
}

HttpResponse bytesAnswer(std::string bytes) {
    return {200, std::move(bytes), "application/octet-stream"};
}

// The values of Wire::Status serve as HTTP status codes, so a new one must be a valid code.
HttpResponse refusalAnswer(const Wire::Refusal& refusal) {
    return {static_cast<int>(refusal.status), Wire::print({{"error", refusal.what()}})};
}
