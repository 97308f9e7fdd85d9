#pragma once

// What the battle's records share. Their bytes come from other players, so every field is read with suspicion.

#include "support/Binary.h"
#include "support/Enums.h"

#include <cmath>
#include <optional>

inline float readFinite(BinaryReader& reader) {
    const float value = reader.readFloat();
    if (!std::isfinite(value))
        throw BinaryError("a number is not finite");
    return value;
}

/// Of a described enumeration that counts up from 0.
template <class Enum>
Enum readEnum(BinaryReader& reader) {
    constexpr int count = boost::mp11::mp_size<boost::describe::describe_enumerators<Enum>>::value;
    const int number = reader.readInt();
    if (number < 0 || number >= count)
        throw BinaryError("an enumeration has no such value");
    return static_cast<Enum>(number);
}

template <class Enum>
void writeEnum(BinaryWriter& writer, Enum value) {
    writer.writeInt(static_cast<int>(value));
}

/// What `read` makes of the bytes, or none when they are faulty.
template <class Record>
std::optional<Record> readRecord(std::string_view bytes, Record (*read)(BinaryReader&)) {
    try {
        BinaryReader reader(bytes);
        return read(reader);
    } catch (const BinaryError&) {
        return std::nullopt;
    }
}
