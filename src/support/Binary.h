#pragma once

// The binary form of saves, files and messages: little-endian numbers, one-byte booleans, and strings as their length
// in groups of seven bits followed by their bytes. Bytes are held in std::string throughout the project.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct BinaryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bytes are well formed as far as they go, but there are too few.
struct EndOfData : BinaryError {
    EndOfData() : BinaryError("the data ends too soon") {}
};

class BinaryWriter {
public:
    void writeByte(std::uint8_t value) { bytes_ += static_cast<char>(value); }
    void writeBool(bool value) { writeByte(value); }
    void writeShort(std::int16_t value);
    void writeInt(std::int32_t value);
    void writeFloat(float value);
    void writeString(std::string_view text);
    void writeBytes(std::string_view bytes) { bytes_ += bytes; }
    /// The length of a list, as an int32.
    void writeCount(std::size_t count) { writeInt(static_cast<std::int32_t>(count)); }
    /// A count and that many bytes.
    void writeBlock(std::string_view bytes);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// Reads bytes that anyone may have written, and that must outlive it. Whatever is wrong with them throws BinaryError,
/// before anything is allocated.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : rest(bytes) {}

    std::uint8_t readByte() { return static_cast<std::uint8_t>(readBytes(1)[0]); }
    bool readBool() { return readByte() != 0; }
    std::int16_t readShort();
    std::int32_t readInt();
    float readFloat();
    std::string readString();
    std::string_view readBytes(std::size_t count);
    /// The length of a list whose items take at least `bytesEach`: never negative, nor more than what remains can hold.
    int readCount(std::size_t bytesEach = 1);
    std::string_view readBlock() { return readBytes(readCount()); }

    std::size_t remaining() const { return rest.size(); }

private:
    std::string_view rest;
};
