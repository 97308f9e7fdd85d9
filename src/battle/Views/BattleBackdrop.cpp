/*
 * Chooses the scenery behind a fight and prepares hidden images for fights that may come next.
 * Every path goes through sceneryOf, so the prepared picture and the shown one follow the same
 * rules. show works on the backdrop's own node, while the two static calls reach the current
 * backdrop through the hunt manager and do nothing if it, or the image concerned, is absent.
 */
#include "battle/Views/BattleBackdrop.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "core/Monsters/MonsterValues.h"
#include "core/Progress/TimeSystem.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Interface.h"

namespace {

// A dungeon level alone is not enough: a section without a dungeon picture counts as above ground,
// for the scenery and for the night tint.
bool liesUnder(const std::map<MonsterSection, SpriteRef>& dungeons, MonsterSection section, int dungeonLevel) {
    return dungeonLevel > 0 && dungeons.contains(section);
}

const BattleBackdrop* current() {
    return MonsterCatchManager::instance ? MonsterCatchManager::instance->backdrop.get() : nullptr;
}

/// Of a hidden image kept ready.
void showAhead(Image& image, const SpriteRef& sprite) {
    // An unchanged sprite returns early and spares the remake.
    if (image.sprite == sprite)
        return;
    // The sprite must be set before the remake, which works from the image's node.
    image.sprite = sprite;
    if (Interface::exists())
        Interface::current().remake(image.node());
}

}  // namespace

void BattleBackdrop::show(const MonsterValues* monster) {
    const MonsterSection section = monster ? monster->section : MonsterSection::None;
    const int dungeonLevel = monster ? monster->dungeonLevel : 0;
    Image& image = node().require<Image>();
    image.sprite = sceneryOf(section, dungeonLevel, monster ? monster->element : Element::None);
    // Only scenery above ground darkens at night. Otherwise the colour is reset, which clears a
    // tint left by an earlier fight.
    image.color = !liesUnder(dungeons, section, dungeonLevel) && TimeSystem::isNight() ? nightColor : Color{};
}

void BattleBackdrop::expect(MonsterSection section, int dungeonLevel) {
    if (const BattleBackdrop* backdrop = current(); backdrop && backdrop->upcoming)
        showAhead(*backdrop->upcoming, backdrop->sceneryOf(section, dungeonLevel));
}

void BattleBackdrop::expectLegend(const MonsterValues* legend) {
    // Without a legend the roaming image gets an empty sprite, so the previous one's scenery does
    // not linger.
    if (const BattleBackdrop* backdrop = current(); backdrop && backdrop->roaming)
        showAhead(*backdrop->roaming,
                  legend ? backdrop->sceneryOf(legend->section, legend->dungeonLevel, legend->element) : SpriteRef());
}

const SpriteRef& BattleBackdrop::sceneryOf(MonsterSection section, int dungeonLevel, Element element) const {
    // A legend whose element has no picture falls through to its section, and then to the arena.
    // The result refers to a member, so it must not outlive the backdrop.
    if (section == MonsterSection::Legend && legends.contains(element))
        return legends.at(element);
    const auto& places = liesUnder(dungeons, section, dungeonLevel) ? dungeons : regions;
    return places.contains(section) ? places.at(section) : arena;
}
