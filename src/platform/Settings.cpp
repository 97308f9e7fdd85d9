/*
 * Holds the settings as text and converts them when they are read. The file fixes which keys
 * exist; `set` replaces values but adds no key.
 */
#include "platform/Settings.h"

#include "engine/content/Source.h"
#include "support/Strings.h"

#include <fmt/core.h>

namespace {

bool isSwitch(std::string_view value) {
    return value == "true" || value == "false";
}

}  // namespace

Settings::Settings(const Source& file) {
    for (const Source& entry : file.items)
        values[std::string(entry.key)] = entry.text;
}

void Settings::set(std::string_view key, std::string value) {
    // Throws for an unknown key, so the `find` below cannot miss. The present value decides the
    // kind: "10" may become "25" but not "fast".
    const std::string& old = text(key);
    if (isSwitch(old) && !isSwitch(value))
        throw std::runtime_error(fmt::format("the setting {} is true or false, not \"{}\"", key, value));
    if (parseNumber<int>(old) && !parseNumber<int>(value))
        throw std::runtime_error(fmt::format("the setting {} is a whole number, not \"{}\"", key, value));
    values.find(key)->second = std::move(value);
}

const std::string& Settings::text(std::string_view key) const {
    const auto entry = values.find(key);
    if (entry == values.end())
        throw std::runtime_error(fmt::format("there is no setting \"{}\"; content/settings.yaml lists them", key));
    return entry->second;
}

// Text that is no whole number reads as 0, while an unknown key throws.
int Settings::number(std::string_view key) const {
    return parseNumber<int>(text(key)).value_or(0);
}
