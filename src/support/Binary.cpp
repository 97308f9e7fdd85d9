/*
 * Writes values as plain bytes and reads them back. The bytes carry no type marks, so a reader
 * must ask for the same types in the order they were written. Numbers are built by shifts, which
 * makes the form independent of the machine's byte order. All reading ends in readBytes, which
 * holds the bounds check.
 */
#include "support/Binary.h"

#include <bit>
#include <limits>

namespace {

constexpr unsigned groupBits = 7;
constexpr unsigned moreGroups = 1 << groupBits;

}  // namespace

void BinaryWriter::writeShort(std::int16_t value) {
    writeByte(static_cast<std::uint8_t>(value));
    writeByte(static_cast<std::uint8_t>(value >> 8));
}

void BinaryWriter::writeInt(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        writeByte(static_cast<std::uint8_t>(value >> shift));
}

void BinaryWriter::writeFloat(float value) {
    writeInt(std::bit_cast<std::int32_t>(value));
}

void BinaryWriter::writeString(std::string_view text) {
    std::size_t length = text.size();
    // Lowest group first, with the top bit set while more follow: a length of 300 becomes 0xAC,
    // then 0x02.
    for (; length >= moreGroups; length >>= groupBits)
        writeByte(static_cast<std::uint8_t>(length | moreGroups));
    writeByte(static_cast<std::uint8_t>(length));
    writeBytes(text);
}

void BinaryWriter::writeBlock(std::string_view bytes) {
    writeCount(bytes.size());
    writeBytes(bytes);
}

std::int16_t BinaryReader::readShort() {
    // Read in a statement of its own, because the operands of | have no fixed order of evaluation.
    const int low = readByte();
    return static_cast<std::int16_t>(low | readByte() << 8);
}

std::int32_t BinaryReader::readInt() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= std::uint32_t{readByte()} << shift;
    return static_cast<std::int32_t>(value);
}

float BinaryReader::readFloat() {
    return std::bit_cast<float>(readInt());
}

std::string BinaryReader::readString() {
    std::uint64_t length = 0;
    // At most five groups, at shifts 0 to 28. A fifth that still announces more, or takes the
    // length past int32, falls through to the throw.
    for (unsigned shift = 0; shift < 32; shift += groupBits) {
        const std::uint64_t group = readByte();
        length |= (group % moreGroups) << shift;
        if (group < moreGroups && length <= std::numeric_limits<std::int32_t>::max())
            return std::string(readBytes(length));
    }
    throw BinaryError("a string's length is malformed");
}

std::string_view BinaryReader::readBytes(std::size_t count) {
    // Nothing is consumed when this throws. The view returned otherwise points into the caller's
    // bytes.
    if (count > rest.size())
        throw EndOfData();
    const std::string_view bytes = rest.substr(0, count);
    rest.remove_prefix(count);
    return bytes;
}

int BinaryReader::readCount(std::size_t bytesEach) {
    const int count = readInt();
    if (count < 0)
        throw BinaryError("a count is negative");
    // Stops a false count before a caller reserves room for it: 1000 items of 4 bytes cannot fit
    // in 100 remaining. The sign is checked first because this product is unsigned.
    if (count * bytesEach > rest.size())
        throw EndOfData();
    return count;
}
