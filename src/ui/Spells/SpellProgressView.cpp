/*
 * Remembers the figures last drawn, tells the views when they differ, and draws what the next
 * level asks for. The spell's identity is not compared, so a view that switches spells must set
 * forceUpdate.
 */
#include "ui/Spells/SpellProgressView.h"

#include "core/Possessions/Spell.h"
#include "core/Progress/Player.h"
#include "core/Progress/Stars.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "ui/Localisation/TextLang.h"

bool SpellProgressView::needsRedraw(const Spell& spell) {
    const Progress now{spell.level, Player::instance->spellPoints, Stars::instance->rank, spell.equiped};
    // Nothing is remembered at first, so the first call answers true.
    const bool hasChanged = std::exchange(drawn, now) != now;
    // The flag is taken before the other test, so that one redraw settles both; behind the ||, a
    // change would leave it set for a second redraw.
    return std::exchange(forceUpdate, false) || hasChanged;
}

void SpellProgressView::drawRequirements(const Spell& spell) const {
    requireLeveltext->text = TextLang::get("rank_short") + " " + std::to_string(spell.getNextMinRank());
    // Having exactly what is asked is enough, here and for the points.
    requireLeveltext->color = Stars::instance->rank < spell.getNextMinRank() ? invalidColor : validColor;
    requirePointsText->text = std::to_string(spell.getNextPoints());
    requirePointsText->color = Player::instance->spellPoints < spell.getNextPoints() ? invalidColor : validColor;
    requireView->setActive(!spell.isMaxLevel());
    maxLevelText->setActive(spell.isMaxLevel());
}
