/*
 * A row that mirrors one spell, found by the row's name in SetupWidget, which must run before the
 * other methods use it. showInfo hands the row to SpellsScreen, and redraw reads the selection
 * back from there each frame. The rest of the row is rewritten only when needsRedraw reports a
 * change.
 */
#include "ui/Spells/SpellItem.h"

#include "core/Effects/EffectTypesAttrs.h"
#include "core/Possessions/Spells.h"
#include "core/Progress/Stars.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Behaviours/BlackWhiteGroup.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Spells/SpellsScreen.h"

void SpellItem::SetupWidget() {
    spell = &Spells::instance->get(name);
    image->sprite = EffectTypesAttrs::instance->get(spell->effect).sprite;
}

int SpellItem::getOrder() const {
    // The rank sits above the low eight bits, so the initial only breaks ties: rank 3 and "A" give
    // 3 * 256 + 65 = 833. The cast keeps a byte over 127 from going negative and spoiling the
    // rank's bits. The spell needs at least one level and the row a name.
    return spell->levels.front().minRank << 8 | static_cast<unsigned char>(name.front());
}

void SpellItem::showInfo() {
    SpellsScreen::instace->set(this);
}

void SpellItem::redraw() {
    // The selection is not among the figures that needsRedraw compares, so the frame must be set
    // before that test.
    select->setActive(SpellsScreen::instace->actual == this);
    if (!needsRedraw(*spell))
        return;

    const bool isLearned = spell->isLearned();
    const bool isInReach = Stars::instance->rank >= spell->getNextMinRank();
    nameText->text = TextLang::get(EffectTypesAttrs::instance->get(spell->effect).showName);
    nameText->color = isLearned ? learnedColor : notLearnedColor;
    // Grey means that the spell can be learned at this rank but has not been. Below that rank the
    // lock shows instead.
    node().require<BlackWhiteGroup>().setGrey(!isLearned && isInReach);
    levelText->node().setActive(isLearned);
    levelText->text = TextLang::get("rank") + " " + std::to_string(spell->level + 1);
    lockedGameobject->setActive(!isLearned && !isInReach);
    levelLockedText->text = TextLang::get("rank_short") + " " + std::to_string(spell->getNextMinRank());
    equipedCheck->setActive(spell->equiped);
    drawRequirements(*spell);
    // The lock names the rank already.
    requireLeveltext->node().setActive(isLearned || isInReach);
}
