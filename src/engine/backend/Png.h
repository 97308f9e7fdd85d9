#pragma once

#include "engine/assets/Bitmap.h"

#include <optional>
#include <string>

/// None when the file cannot be read.
std::optional<Bitmap> loadPng(const std::string& file);
/// Throws std::runtime_error when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::string& file);
