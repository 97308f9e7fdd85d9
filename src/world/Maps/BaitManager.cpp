/*
 * Starts the effect of a bait or potion, and tells which one is running in a group. canUse has to
 * be asked first, since use takes the item and its BaitValues for granted. A counter cloned for
 * the group stands for a lasting effect, and inUse reads its state back from that.
 */
#include "world/Maps/BaitManager.h"

#include "core/Items/BaitValues.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Progress/TimeSystem.h"
#include "core/Services/Analytics.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "ui/Map/PotionCounter.h"

namespace {

constexpr int dayPotion = 100, nightPotion = 101, luckyPotion = 102;

void logUse(int type) {
    static const std::map<int, std::string> names = {
        {0, "Uncommon"},
        {1, "Rare"},
        {2, "Myth"},
        {3, "Epic"},
        {4, "Lend"},
        {dayPotion, "Day"},
        {nightPotion, "Night"},
        {luckyPotion, "Lucky"},
    };
    if (const auto name = names.find(type); name != names.end())
        Analytics::LogEvent("Use_Potion", name->second, 1);
}

}  // namespace

bool BaitManager::canUse(const std::string& name) {
    const ItemValues* item = ItemsAttrs::get(name);
    const BaitValues* bait = item ? item->o->get<BaitValues>() : nullptr;
    // By day a day potion is refused, and by night a night potion.
    if (!bait || bait->type == (TimeSystem::isNight() ? nightPotion : dayPotion))
        return false;
    return !inUse(bait->group);
}

void BaitManager::use(const std::string& name) {
    const auto& bait = ItemsAttrs::get(name)->o->require<BaitValues>();
    // Without a duration nothing takes up the group, so canUse does not block the next one.
    if (bait.duration > 0) {
        PotionCounter& counter = cloneOf(*b->counterBase, *b->view);
        counter.build(name);
        counter.node().show();
        b->useGroup.at(bait.group) = &counter;
    }
    b->sound->play();
    logUse(bait.type);
    if (bait.type == dayPotion)
        TimeSystem::setToDay();
    else if (bait.type == nightPotion)
        TimeSystem::setToNight();
}

const BaitValues* BaitManager::inUse(int group) {
    // Also null while there is no manager. With one, a group outside 0 to 9 throws.
    const PotionCounter* counter = b ? b->useGroup.at(group).get() : nullptr;
    return counter ? counter->running() : nullptr;
}
