#pragma once

#include "support/Current.h"

#include <map>
#include <string>
#include <string_view>

struct Source;

/// Addresses, keys and the developer switches: the entries of content/settings.yaml, and what `--set` made of them.
/// The file names every setting there is; asking for another, or setting one, throws std::runtime_error.
class Settings : public Current<Settings> {
public:
    explicit Settings(const Source& file);

    /// A switch takes only true or false, and a number only a number.
    void set(std::string_view key, std::string value);

    const std::string& text(std::string_view key) const;
    bool flag(std::string_view key) const { return text(key) == "true"; }
    int number(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};
