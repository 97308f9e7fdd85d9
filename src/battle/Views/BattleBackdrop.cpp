#include "battle/Views/BattleBackdrop.h"

#include "core/Monsters/MonsterValues.h"
#include "core/Progress/TimeSystem.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

void BattleBackdrop::show(const MonsterValues* monster) {
    const MonsterSection section = monster ? monster->section : MonsterSection::None;
    const bool isUnderground = monster && monster->dungeonLevel > 0 && dungeons.contains(section);
    const auto& places = isUnderground ? dungeons : regions;
    Image& image = node().require<Image>();
    image.sprite = places.contains(section) ? places.at(section) : arena;
    if (section == MonsterSection::Legend && legends.contains(monster->element))
        image.sprite = legends.at(monster->element);
    image.color = !isUnderground && TimeSystem::isNight() ? nightColor : Color{};
}
