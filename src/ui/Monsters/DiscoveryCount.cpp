/*
 * Counts the monsters of one section, or of all, when enabled, and shows the known ones as text
 * and as a bar.
 */
#include "ui/Monsters/DiscoveryCount.h"

#include "core/Monsters/MonsterAttrs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void DiscoveryCount::onEnable() {
    const auto counts = [&](const MonsterValues& monster) { return !section || monster.section == *section; };
    const int total = MonsterAttrs::instance->count(counts);
    const int known =
        MonsterAttrs::instance->count([&](const auto& monster) { return counts(monster) && monster.know; });
    text->text = std::to_string(known) + " / " + std::to_string(total);
    // The divisor is at least 1, so a section without monsters gives an empty bar and no division
    // by zero.
    bar->fill = static_cast<float>(known) / std::max(total, 1);
}
