/*
 * Turns a dictionary of typed values into bytes and back. The form is a count, then for each entry
 * its key, one tag byte and the value; `save` writes it and `load` reads it in that order. Text
 * for the log and for other stores comes from `textOf`.
 */
#include "core/Persistence/DataHash.h"

#include "support/Binary.h"
#include "support/Log.h"

#include <fmt/format.h>

namespace {

// Must match the order of the alternatives in `Value`, since `writeTagged` stores the variant's
// index: int is 0, float 1, string 2. A reorder would misread profiles already stored.
enum Tag : std::uint8_t { IntTag, FloatTag };

DataHash::Value readTagged(BinaryReader& reader) {
    switch (reader.readByte()) {
    case IntTag: return reader.readInt();
    case FloatTag: return reader.readFloat();
    default: return reader.readString();
    }
}

void writeTagged(BinaryWriter& writer, const DataHash::Value& value) {
    writer.writeByte(static_cast<std::uint8_t>(value.index()));
    switch (value.index()) {
    case IntTag: return writer.writeInt(std::get<int>(value));
    case FloatTag: return writer.writeFloat(std::get<float>(value));
    default: return writer.writeString(std::get<std::string>(value));
    }
}

}  // namespace

void DataHash::set(std::string_view key, Value value) {
    if (const auto entry = data.find(key); entry != data.end())
        entry->second = std::move(value);
    else
        data.emplace(key, std::move(value));
}

void DataHash::save(BinaryWriter& writer) const {
    writer.writeCount(data.size());
    for (const auto& [key, value] : data) {
        writer.writeString(key);
        writeTagged(writer, value);
    }
}

std::string DataHash::save() const {
    BinaryWriter writer;
    save(writer);
    return writer.bytes();
}

DataHash::Entries DataHash::load(BinaryReader& reader) {
    Entries entries;
    try {
        for (int left = reader.readInt(); left > 0; --left) {
            // Read in its own statement, because the order in which call arguments are evaluated
            // is not fixed. An entry cut off in its value is not inserted, and of duplicate keys
            // the last wins.
            std::string key = reader.readString();
            entries.insert_or_assign(std::move(key), readTagged(reader));
        }
    } catch (const EndOfData&) {
        // Part of a profile is better than none.
    }
    return entries;
}

std::string DataHash::textOf(const Value& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

void DataHash::print(const Entries& entries, std::string_view heading) {
    Log::info("{}", heading);
    for (const auto& [key, value] : entries)
        Log::info("{}: {}", key, textOf(value));
}
