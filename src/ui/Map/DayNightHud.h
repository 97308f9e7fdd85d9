#pragma once

#include "engine/scene/Component.h"

#include <string>

class Text;

/// The hour that the part of the day that has passed has reached: "12am" to "11pm", or "0:00" to "23:00".
std::string hourText(float dayFraction, bool twelveHours);

/// The in-game time, as a strip of sky that slides past a window, and as an hour.
class DayNightHud : public Component {
public:
    Ref<Node> roller;
    float rollerWidth = 200;  ///< How far it slides in a day.
    float timeOffset = 0;     ///< The part of the day at which it is centred.
    Ref<Text> text;

private:
    void onStart() override { onFrame(); }
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(DayNightHud, (Component), (roller, rollerWidth, timeOffset, text))
