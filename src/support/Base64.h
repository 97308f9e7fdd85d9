#pragma once

#include <optional>
#include <string>
#include <string_view>

/// In the standard alphabet, padded.
std::string toBase64(std::string_view bytes);
/// None unless the whole text is Base64. White space is skipped.
std::optional<std::string> fromBase64(std::string_view text);
