/*
 * Pins down the exact bytes and texts of the binary, Base64 and number formats, and the malformed
 * input that their readers refuse.
 */
#include "support/Base64.h"
#include "support/Binary.h"
#include "support/NumberText.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Binary, WritesAndReadsTheAgreedBytes) {
    const std::string longText(300, 'x');
    BinaryWriter writer;
    writer.writeInt(-2);
    writer.writeFloat(1.5f);
    writer.writeBool(true);
    writer.writeString(longText);
    writer.writeBlock("ab");
    // Numbers are stored low byte first. The string's length goes in groups of seven bits, low
    // group first: 300 = 2 × 128 + 44, so 44 with the top bit set is AC, then 2. A block has a
    // four-byte length instead.
    ASSERT_EQ(writer.bytes(), "\xFE\xFF\xFF\xFF\0\0\xC0\x3F\1\xAC\2"s + longText + "\2\0\0\0ab"s);

    BinaryReader reader(writer.bytes());
    EXPECT_EQ(reader.readInt(), -2);
    EXPECT_EQ(reader.readFloat(), 1.5f);
    EXPECT_TRUE(reader.readBool());
    EXPECT_EQ(reader.readString(), longText);
    EXPECT_EQ(reader.readBlock(), "ab");
    EXPECT_THROW(reader.readByte(), EndOfData);
}

TEST(Binary, RefusesLengthsThatTheBytesCannotHold) {
    // A length of 2147483647 with a single byte behind it.
    EXPECT_THROW(BinaryReader("\xFF\xFF\xFF\xFF\7x").readString(), EndOfData);
    // The length runs on into a sixth byte, which is refused.
    EXPECT_THROW(BinaryReader("\x80\x80\x80\x80\x80\0"s).readString(), BinaryError);
    // Read as a signed number, this length is -1.
    EXPECT_THROW(BinaryReader("\xFF\xFF\xFF\xFFx").readBlock(), BinaryError);
    // Two items of at least four bytes need eight; only seven follow.
    EXPECT_THROW(BinaryReader("\2\0\0\0seven.."s).readCount(4), EndOfData);
    EXPECT_EQ(BinaryReader("\2\0\0\0eight..."s).readCount(4), 2);
}

TEST(Base64, CarriesAnyBytesAndRefusesOtherText) {
    for (const auto& [bytes, text] : {std::pair{""s, ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\0\xFF\xFE"s, "AP/+"}}) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    // Padding is missing, text follows the padding, or a character is outside the alphabet.
    for (const char* text : {"Zg", "Zg==x", "Z!=="})
        EXPECT_EQ(fromBase64(text), std::nullopt) << text;
}

TEST(NumberText, RoundsAndGroupsAsPlayersExpect) {
    // Halves round away from zero, and 1.15f counts as 1.15 though the float lies just below it. A
    // negative number that rounds to zero loses its sign.
    const std::pair<std::string, const char*> cases[] = {
        {formatFixed(2, 1), "2.0"},
        {formatFixed(0.25, 1), "0.3"},
        {formatFixed(1.15f, 1), "1.2"},
        {formatFixed(-0.01, 1), "0.0"},
        {formatFixed(99'999'999, 0), "99999999"},
        {formatTrimmed(12.5, 2), "12.5"},
        {formatTrimmed(99.999, 2), "100"},
        {formatTrimmed(100, 0), "100"},
        {formatPlain(1.1f * 3), "3.3"},
        {formatGrouped(999), "999"},
        {formatGrouped(-123'456), "-123,456"},
        {formatGrouped(1'234'567), "1,234,567"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}
