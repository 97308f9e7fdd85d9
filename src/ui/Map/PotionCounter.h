#pragma once

#include "engine/scene/Component.h"
#include "support/Calendar.h"

#include <string>

class BaitValues;
class Image;
class Text;

/// Counts down a bait or a potion by the device's clock, and then removes itself.
class PotionCounter : public Component {
public:
    Ref<Text> timeText;
    Ref<Image> image;

    /// Starts the time of that item.
    void build(const std::string& name);
    /// Null once the time is up, whether or not the counter is on the screen.
    const BaitValues* running() const { return secondsLeft() > 0 ? b.get() : nullptr; }

private:
    void onStart() override { onFrame(); }
    void onFrame() override;

    double secondsLeft() const { return std::chrono::duration<double>(t0 - Calendar::current().now()).count(); }

    Ref<BaitValues> b;
    Calendar::Clock::time_point t0;  ///< When it ends.
};
BOOST_DESCRIBE_STRUCT(PotionCounter, (Component), (timeText, image))
