#include "ui/Map/DayNightHud.h"

#include "core/Progress/TimeSystem.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

std::string twelveHourText(float dayFraction) {
    const int hour = truncateToInt(dayFraction * 24) % 24;
    return std::to_string(hour % 12 == 0 ? 12 : hour % 12) + (hour < 12 ? "am" : "pm");
}

void DayNightHud::onFrame() {
    const float dayFraction = TimeSystem::getTimeFactor();
    roller->setPosition({(dayFraction - timeOffset) * rollerWidth, roller->position().y});
    text->text = twelveHourText(dayFraction);
}
