/*
 * Passes an address to the launcher only after checking its scheme and its characters; a refused
 * one is logged without its text.
 */
#include "platform/Browser.h"

#include "support/Log.h"

#include <algorithm>
#include <cctype>

namespace {

bool isWebAddress(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return false;
    const std::string_view rest = url.substr(url.find("//") + 2);
    const auto isPlain = [](unsigned char c) { return c > ' ' && c <= '~' && c != '"' && c != '`' && c != '\\'; };
    // The cast is needed because isalnum is undefined for negative char values.
    return !rest.empty() && std::isalnum(static_cast<unsigned char>(rest.front())) &&
           std::ranges::all_of(rest, isPlain);
}

}  // namespace

void Browser::open(const std::string& url) const {
    if (isWebAddress(url))
        launch(url);
    else
        Log::warning("Refused a link that is no web address");
}
