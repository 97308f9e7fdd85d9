/*
 * Gives a simulated calendar's fixed zone, or else the system's offset at that moment, daylight
 * saving included.
 */
#include "support/Calendar.h"

#include <ctime>

std::chrono::seconds Calendar::zoneOffsetAt(std::chrono::sys_seconds moment) const {
    if (simulatedStart)
        return simulatedZone;
    const std::time_t time = moment.time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}
