#pragma once

#include "engine/audio/AudioOutput.h"

#include <memory>

/// The machine's sound device; null, with a line in the log, when there is none. One at a time.
std::unique_ptr<AudioOutput> openSdlAudio();
