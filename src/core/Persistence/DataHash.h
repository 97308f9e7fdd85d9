#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

class BinaryReader;
class BinaryWriter;

/// A typed dictionary with a binary form: the player's profile as the cloud file "data.dat" holds it.
class DataHash {
public:
    /// The order of the alternatives gives the tags of the binary form.
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    DataHash() = default;
    explicit DataHash(BinaryReader& reader) : data(load(reader)) {}

    Entries data;

    void set(std::string_view key, Value value);
    /// Adds the entries whose keys are new.
    void concat(const Entries& other) { data.insert(other.begin(), other.end()); }

    void save(BinaryWriter& writer) const;
    std::string save() const;
    /// Data that is cut short gives its complete entries; malformed data throws BinaryError.
    static Entries load(BinaryReader& reader);

    static std::string textOf(const Value& value);
    /// Writes the entries to the log.
    static void print(const Entries& entries, std::string_view heading = "Data: ");
};
