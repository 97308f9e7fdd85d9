#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where a server is.
struct ServerAddress {
    std::string host;
    std::string port;
    bool usesTls = false;
    std::string trustedCertificates{};  ///< A PEM file to verify the server against; empty for the system's store.

    /// Reads "http://host[:port]" or "https://host[:port]". Throws std::runtime_error for anything else.
    static ServerAddress parse(std::string_view url);
    /// "host:port".
    std::string authority() const;
};

/// The path and the query of a request, decoded.
struct RequestTarget {
    std::vector<std::string> segments;
    std::map<std::string, std::string, std::less<>> parameters;

    static std::optional<RequestTarget> parse(std::string_view target);
};

/// Escapes everything but letters, digits and "-._~".
std::string percentEncoded(std::string_view text);
