/*
 * Counts down to a fixed end time instead of subtracting on each frame, so the time left stays
 * right even while the counter gets no frames. `build` has to come before the first frame, because
 * an end time that was never set already lies in the past and the counter would remove itself.
 */
#include "ui/Map/PotionCounter.h"

#include "core/Items/BaitValues.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Progress/TimeSystem.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void PotionCounter::build(const std::string& name) {
    const ItemValues& item = *ItemsAttrs::get(name);
    node().name = name;
    b = &item.o->require<BaitValues>();
    // The duration is in seconds and may have a fraction, so it is rounded to the clock's own unit
    // before it is added.
    t0 = Calendar::current().now() +
         std::chrono::round<Calendar::Clock::duration>(std::chrono::duration<double>(b->duration));
    image->sprite = item.getSprite();
}

void PotionCounter::onFrame() {
    if (!running())
        return node().destroy();
    // Fractions are dropped, so 59.9 seconds left are shown as 59.
    timeText->text = TimeSystem::getFormatedTime(truncateToInt(secondsLeft()));
}
