#pragma once

#include "support/Current.h"

#include <functional>
#include <string>

/// Opens a web page outside the game, by whatever means it is given.
class Browser : public Current<Browser> {
public:
    explicit Browser(std::function<void(const std::string& url)> open) : open(std::move(open)) {}

    const std::function<void(const std::string& url)> open;
};
