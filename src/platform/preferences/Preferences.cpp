/*
 * Keeps the entries in memory as texts and notes the key of each one that changes. The getters for
 * numbers all go through numberAt, and the setters for numbers through setString, which is thus
 * the one place that marks a key as set. A flush hands the marked keys to the virtual store, and
 * they are forgotten only once that succeeds.
 */
#include "platform/preferences/Preferences.h"

#include "support/Log.h"
#include "support/Strings.h"

#include <fmt/format.h>

#include <algorithm>

template <class Number>
std::optional<Number> parseStoredNumber(std::string text) {
    // A stored "1,5" is parsed as "1.5".
    std::ranges::replace(text, ',', '.');
    return parseNumber<Number>(trimmed(text));
}

// The template's body is in this file, so a type that another file needs has to be named here.
template std::optional<int> parseStoredNumber(std::string);
template std::optional<float> parseStoredNumber(std::string);

namespace {

template <class Number>
Number numberAt(const Preferences& preferences, std::string_view key, Number fallback) {
    const std::string* text = preferences.find(key);
    // An absent entry is normal and gives the fallback without a warning.
    if (!text)
        return fallback;
    const auto number = parseStoredNumber<Number>(*text);
    if (!number)
        Log::warning("The preference \"{}\" is not the kind of number expected", key);
    return number.value_or(fallback);
}

}  // namespace

const std::string* Preferences::find(std::string_view key) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : &entry->second;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return numberAt(*this, key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return numberAt(*this, key, fallback);
}

double Preferences::getDouble(std::string_view key, double fallback) const {
    return numberAt(*this, key, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* text = find(key);
    return text ? *text : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    setString(key, fmt::to_string(value));
}

void Preferences::setFloat(std::string_view key, float value) {
    // Gives the shortest decimal text that reads back as the same float: 0.1f is stored as "0.1".
    setString(key, fmt::to_string(value));
}

void Preferences::setDouble(std::string_view key, double value) {
    setString(key, fmt::to_string(value));
}

void Preferences::setString(std::string_view key, std::string value) {
    // Setting the value that is already there marks nothing, so it causes no write.
    if (const std::string* old = find(key); old && *old == value)
        return;
    changed.emplace(key);
    entries_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::deleteKey(std::string_view key) {
    // The key stays in the changed set after its entry is gone. A key that is marked but not found
    // is how a deletion reaches the store.
    if (const auto entry = entries_.find(key); entry != entries_.end())
        changed.insert(std::move(entries_.extract(entry).key()));
}

void Preferences::deleteAll() {
    // The keys must be noted before the map is cleared, or the deletions would not be stored.
    for (const auto& [key, value] : entries_)
        changed.insert(key);
    entries_.clear();
}

bool Preferences::storeChanges(Durability durability) {
    // After a failure the keys stay marked, and later changes join them for the next attempt.
    if (!store(changed, durability))
        return false;
    changed.clear();
    return true;
}
