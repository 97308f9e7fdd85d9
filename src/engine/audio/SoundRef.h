#pragma once

#include <string>

class Reader;
struct Source;

/// A sound, named by its path under content/audio without the extension, such as "effects/ui/tap". Holding one loads
/// nothing. The empty name is silence.
struct SoundRef {
    std::string name;

    /// The recording's file; null when the index has no such sound.
    const std::string* file() const;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SoundRef&) const = default;
};

/// A name that the index lacks is an error.
void readValue(Reader& reader, const Source& source, SoundRef& sound);
