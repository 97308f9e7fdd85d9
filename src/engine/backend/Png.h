#pragma once

#include "engine/assets/Bitmap.h"

#include <optional>
#include <string>

/// Halved `level` times, as `Bitmap::halved` halves; none when the file cannot be read.
std::optional<Bitmap> loadPng(const std::string& file, int level = 0);
/// Throws std::runtime_error when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::string& file);
