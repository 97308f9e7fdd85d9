/*
 * Wraps libsodium's Base64 functions, which work on buffers sized beforehand, in std::string.
 */
#include "support/Base64.h"

#include <sodium/utils.h>

std::string toBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // The terminator.
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    // Decoded bytes never outnumber the characters, as four characters give at most three bytes,
    // so this size is enough until the resize below.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    // The null end pointer makes libsodium fail on trailing characters instead of stopping quietly
    // before them. Empty text skips the call and gives an empty string, not none.
    if (!text.empty() && sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                           text.size(), " \t\r\n", &length, nullptr, sodium_base64_VARIANT_ORIGINAL))
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}
