#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Reads the Ogg Vorbis files that tools/render-sound makes. A file that cannot be read is logged and counts as empty.
/// Safe from any thread.
namespace Recording {

constexpr int framesPerSecond = 44100;
constexpr int channels = 2;

/// Quick: it decodes nothing.
float seconds(const std::string& file);
/// Left and right samples in turn. A tune takes several frames' time.
std::vector<std::int16_t> decode(const std::string& file);

}  // namespace Recording
