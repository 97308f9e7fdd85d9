#pragma once

#include "support/Current.h"

#include <functional>
#include <string>
#include <string_view>

/// Opens web pages outside the game. Addresses also arrive in remote values, so only http and https get through.
class Browser : public Current<Browser> {
public:
    /// Takes the address as one argument, never as part of a command line.
    using Launcher = std::function<void(const std::string& url)>;

    explicit Browser(Launcher launch) : launch(std::move(launch)) {}

    /// Logs an address that it refuses.
    void open(const std::string& url) const;

private:
    Launcher launch;
};
