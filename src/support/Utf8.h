#pragma once

#include <string>
#include <string_view>

/// Removes the first character from `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t takeCharacter(std::string_view& text);

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
