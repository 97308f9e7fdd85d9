#pragma once

#include "support/DateTime.h"

#include <string_view>

class Reader;
struct Source;

namespace Orrindale::Core {

/// A time span as a person writes it: "1.5d", "12h", "90m", "30s", whole days alone, or
/// [days.]hours:minutes[:seconds[.fraction]]. An empty text is zero.
struct SerializableTimeSpan {
    TimeSpan span;

    static std::optional<TimeSpan> Parse(std::string_view text);
};

void readValue(Reader& reader, const Source& source, SerializableTimeSpan& value);

}  // namespace Orrindale::Core
