/*
 * Reads a time span in one of two forms, chosen by the last character: a unit letter means an
 * amount of that unit, and anything else is tried as a clock time or whole days. Bad text gives
 * nullopt, which readValue hands to the reader as a failed expectation.
 */
#include "services/core/SerializableTimeSpan.h"

#include "engine/content/Reader.h"
#include "support/Strings.h"

namespace Orrindale::Core {
namespace {

/// In seconds.
std::optional<double> unitOf(char letter) {
    // The cast matters because tolower is undefined for a negative char, which a byte of non-ASCII
    // text can be.
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'd': return TimeSpan::fromDays(1).totalSeconds();
    case 'h': return TimeSpan::fromHours(1).totalSeconds();
    case 'm': return TimeSpan::fromMinutes(1).totalSeconds();
    case 's': return 1;
    default: return std::nullopt;
    }
}

std::optional<TimeSpan> parseClockForm(std::string_view text) {
    const auto fields = split(text, ':');
    // No sign gets past this, so the range check below needs upper bounds only.
    if (fields.size() > 3 || text.find_first_not_of("0123456789:.") != text.npos)
        return std::nullopt;
    if (fields.size() == 1) {
        const auto days = parseNumber<int>(text);
        return days ? std::optional(TimeSpan::fromDays(*days)) : std::nullopt;
    }
    // A point in the first field parts days from hours: "1.12:30" is 1 day, 12 hours and 30
    // minutes. Hours stop at 23, so "24:00" is refused and "1.00:00" is the way to write it.
    const std::size_t point = fields[0].find('.');
    const bool hasDays = point != text.npos;
    const auto days = hasDays ? parseNumber<int>(fields[0].substr(0, point)) : 0;
    const auto hours = parseNumber<int>(fields[0].substr(hasDays ? point + 1 : 0));
    const auto minutes = parseNumber<int>(fields[1]);
    const auto seconds = fields.size() == 3 ? parseNumber<double>(fields[2]) : 0;
    if (!days || !hours || !minutes || !seconds || *hours >= 24 || *minutes >= 60 || *seconds >= 60)
        return std::nullopt;
    return TimeSpan::fromDays(*days) + TimeSpan::fromHours(*hours) + TimeSpan::fromMinutes(*minutes) +
           TimeSpan::fromSeconds(*seconds);
}

}  // namespace

std::optional<TimeSpan> SerializableTimeSpan::Parse(std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return TimeSpan();
    if (const auto unit = unitOf(text.back())) {
        const auto amount = parseNumber<double>(trimmed(text.substr(0, text.size() - 1)));
        return amount ? std::optional(TimeSpan::fromSeconds(*amount * *unit)) : std::nullopt;
    }
    // The sign is taken off first and the whole span negated, so "-1:30" is minus 90 minutes and
    // not minus one hour plus 30 minutes.
    const bool isNegative = text.starts_with('-');
    const auto span = parseClockForm(text.substr(isNegative ? 1 : 0));
    return span && isNegative ? TimeSpan() - *span : span;
}

void readValue(Reader& reader, const Source& source, SerializableTimeSpan& value) {
    const auto span = SerializableTimeSpan::Parse(source.text);
    if (reader.expect(source.isScalar() && span, source, "a time span such as 12h"))
        value.span = *span;
}

}  // namespace Orrindale::Core
