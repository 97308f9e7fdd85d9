#pragma once

#include "support/Current.h"

#include <functional>
#include <string>
#include <string_view>

/// Opens web pages. Addresses also arrive in remote values, so nothing but http and https gets through.
class Links : public Current<Links> {
public:
    /// Takes the address as one argument, never as part of a command line. False if it could not start.
    using Browser = std::function<bool(const std::string& address)>;

    /// Without a browser, links are only logged.
    explicit Links(Browser browser = {}) : browser(std::move(browser)) {}

    /// False if the address was refused or the browser did not start.
    bool open(const std::string& address) const;

    static bool isWebAddress(std::string_view address);

private:
    Browser browser;
};
