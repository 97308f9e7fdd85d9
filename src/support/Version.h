#pragma once

#include <string_view>

/// Such as "1.2.0".
std::string_view gameVersion();
