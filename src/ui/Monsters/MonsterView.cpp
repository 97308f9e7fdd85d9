/*
 * Fills a monster's card from its entry in MonsterAttrs. Build and BuildBattle both look the entry
 * up by name and pass it to show, then write the size line themselves: the record in one case, the
 * size handed in by the caller in the other.
 */
#include "ui/Monsters/MonsterView.h"

#include "core/Effects/ElementsAttrs.h"
#include "core/Monsters/MonsterAttrs.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Localisation/TextLang.h"

#include <fmt/core.h>

void MonsterView::Build(std::string_view name) {
    const MonsterValues& monster = requireNamed(MonsterAttrs::instance->monstersAttrs, name);
    show(monster, monster.know, !monster.boss);
    if (sizeText) {
        sizeText->setEnabled(monster.know && monster.maxSize > 0 && !monster.boss);
        sizeText->text = TextLang::get("best_size") + '\n' + formatSize(monster.sizeRecord);
    }
}

void MonsterView::BuildBattle(std::string_view name, const std::string& specialName, float size) {
    // Passing true for known gives even an undiscovered monster its name and its real frame.
    show(requireNamed(MonsterAttrs::instance->monstersAttrs, name), true, true);
    // Must come after show, which has just written the ordinary name.
    if (!specialName.empty())
        nameText->text = specialName;
    if (sizeText) {
        sizeText->setEnabled(true);
        sizeText->text = TextLang::get("size") + ": " + formatSize(size);
    }
}

void MonsterView::show(const MonsterValues& monster, bool known, bool showsHours) {
    spriteImage->sprite = monster.sprite;
    nameText->text = known ? monster.displayName() : "???";
    setActiveIfSet(dayImage, showsHours && monster.day);
    setActiveIfSet(nightImage, showsHours && monster.night);
    if (layout)
        layout->sprite = !known         ? unknowLayout
                         : monster.boss ? MonsterAttrs::instance->bossLayoutSprite
                                        : MonsterAttrs::getRarity(monster.rarity).layoutSprite;
    if (elementImage) {
        elementImage->sprite = ElementsAttrs::instance->get(monster.element).sprite;
        // An element without a sprite switches the image off.
        elementImage->setEnabled(bool(elementImage->sprite));
    }
}

std::string MonsterView::formatSize(float metres) {
    // Cutting to whole tenths first avoids rounding up: 0.98 becomes 9, whose quotient and
    // remainder by 10 give "0.9m".
    const int tenths = truncateToInt(metres * 10);
    return fmt::format("{}.{}m", tenths / 10, tenths % 10);
}
