#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);
