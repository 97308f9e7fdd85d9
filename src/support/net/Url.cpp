/*
 * Reads server addresses and request targets with Boost.URL, and writes the host and escaped text
 * that go into requests.
 */
#include "support/net/Url.h"

#include <boost/url/encode.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
#include <fmt/core.h>

namespace urls = boost::urls;

ServerAddress ServerAddress::parse(std::string_view url) {
    const auto parts = urls::parse_absolute_uri(url);
    const bool isWeb = parts && (parts->scheme() == "http" || parts->scheme() == "https");
    // The path may be empty or a single slash. `isWeb` comes first, since the parts of a failed
    // parse cannot be read.
    if (!isWeb || parts->host().empty() || parts->has_userinfo() || parts->has_query() || parts->path().size() > 1)
        throw std::runtime_error("a server's address reads http://HOST:PORT or https://HOST:PORT");
    const bool usesTls = parts->scheme() == "https";
    const std::string port = parts->port();
    // A missing port becomes 443 for https and 80 for http. `host_address` drops the brackets of
    // an IPv6 host, and `authority` puts them back to keep its colons apart from the port.
    return {parts->host_address(), !port.empty() ? port : usesTls ? "443" : "80", usesTls};
}

std::string ServerAddress::authority() const {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return isIpv6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

std::optional<RequestTarget> RequestTarget::parse(std::string_view target) {
    const auto parts = urls::parse_origin_form(target);
    if (!parts)
        return std::nullopt;
    RequestTarget result;
    // Split before decoding, so `a%2Fb` is the one segment `a/b`.
    for (std::string segment : parts->segments())
        result.segments.push_back(std::move(segment));
    // A repeated parameter keeps its last value: `x=1&x=2` gives 2.
    for (const auto& parameter : parts->params())
        result.parameters[parameter.key] = parameter.value;
    return result;
}

std::string percentEncoded(std::string_view text) {
    return urls::encode(text, urls::unreserved_chars);
}
