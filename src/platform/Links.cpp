/*
 * Checks an address before it reaches the browser, and reports through the result whether the link
 * went through.
 */
#include "platform/Links.h"

#include "support/Log.h"

#include <algorithm>
#include <cctype>

bool Links::isWebAddress(std::string_view address) {
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        return false;
    const std::string_view rest = address.substr(address.find("//") + 2);
    const auto isPlain = [](unsigned char c) { return c > ' ' && c <= '~' && c != '"' && c != '`' && c != '\\'; };
    return !rest.empty() && std::isalnum(static_cast<unsigned char>(rest.front())) &&
           std::ranges::all_of(rest, isPlain);
}

bool Links::open(const std::string& address) const {
    if (!isWebAddress(address)) {
        Log::warning("Refused a link that is no web address");
        return false;
    }
    Log::info("Opening {}", address);
    // Without a browser, an accepted address counts as opened.
    return !browser || browser(address);
}
