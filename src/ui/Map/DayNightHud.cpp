/*
 * Turns the fraction of the day that has passed into a horizontal position for the strip and a
 * whole hour for the label, both from one reading per frame so that they agree.
 */
#include "ui/Map/DayNightHud.h"

#include "core/Progress/TimeSystem.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "platform/Localisation.h"

std::string hourText(float dayFraction, bool twelveHours) {
    // Minutes are cut off: 0.99 of a day is 23.76, so hour 23. The remainder brings a full 1.0
    // back from 24 to 0.
    const int hour = truncateToInt(dayFraction * 24) % 24;
    if (!twelveHours)
        return std::to_string(hour) + ":00";
    // Hours 0 and 12 both leave 0 and are written as 12: 0 gives "12am", 12 gives "12pm" and 15
    // gives "3pm".
    return std::to_string(hour % 12 == 0 ? 12 : hour % 12) + (hour < 12 ? "am" : "pm");
}

void DayNightHud::onFrame() {
    const float dayFraction = TimeSystem::getTimeFactor();
    // With the default width of 200 and no offset, half a day puts the strip at x = 100. Its
    // height is left alone.
    roller->setPosition({(dayFraction - timeOffset) * rollerWidth, roller->position().y});
    // Only English speakers count the hours twice over.
    text->text = hourText(dayFraction, Localisation::current().language() == "en");
}
