/*
 * Puts the course of a battle into words: the last action, a monster's size, the wave of an event
 * and the rating of a hit. Each component writes to its own Text when it is called and keeps no
 * state of its own between calls. The size alone also goes elsewhere, into MonsterCatchManager.
 */
#include "battle/Views/BattleLabels.h"

#include "battle/Event/BattleEventManager.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Monsters/MonsterView.h"

#include <fmt/core.h>

namespace {

std::string logLine(const std::string& entityName, const std::string& powerName, HitKind t, int d) {
    // A fatal hit has a whole sentence of its own, so neither the name nor the damage is added to
    // it.
    if (t == HitKind::Fatal)
        return TextLang::get("fatal_attack");
    const std::string deed = powerName.empty()
                                 ? TextLang::get(t == HitKind::Miss ? "attack_fail" : "attacked")
                                 : TextLang::get(t == HitKind::Miss ? "effect_fail" : "used") + ' ' + powerName;
    if (t == HitKind::Miss)
        return entityName + ' ' + deed;
    // Without damage the line still ends in the space that would part it from the number.
    return entityName + ' ' + deed + ' ' + (d > 0 ? std::to_string(d) : "");
}

const char* ratingOf(HitKind t, float strength) {
    switch (t) {
    case HitKind::Miss: return "Miss";
    case HitKind::Critical: return "Max DMG!";
    case HitKind::Fatal: return "Fatal!";
    // The bounds belong to the higher step: 0.33 is already "Normal DMG", and 0.66 is "High DMG".
    default: return strength < 0.33f ? "Lower DMG" : strength < 0.66f ? "Normal DMG" : "High DMG";
    }
}

}  // namespace

void BattleLog::show(const std::string& entityName, const std::string& powerName, HitKind t, int d) {
    // Hiding first makes the node become active anew even when the previous line is still on view.
    node().hide();
    node().show();
    text->text = logLine(entityName, powerName, t, d);
}

void BattleMonsterSize::start(bool special, float min, float max, float sizeRecord, const BattleEntityInfo& info) {
    text->setEnabled(special || max > 0);
    text->color = normalColor;
    if (special) {
        text->text = TextLang::get("size") + ": ???";
        return;
    }
    const float size = blend(min, max, clamp01(info.k));
    // This is set even when the label is switched off because `max` is 0.
    MonsterCatchManager::instance->currentEnemySize = size;
    text->text = TextLang::get("size") + ": " + MonsterView::formatSize(size);
    if (size > sizeRecord)
        text->color = recordColor;
}

void BattleWave::build(int difficulty, int wave, int maxWave) {
    node().setActive(wave > 0);
    if (wave <= 0)
        return;
    text->text = fmt::format("{} {}/{}", BattleEventManager::difficultyName(difficulty), wave, maxWave);
    // Difficulties past the end of the list share its last colour: with 3 colours, difficulty 5
    // takes index 2. The list must not be empty.
    text->color = colors.at(std::min<std::size_t>(difficulty, colors.size() - 1));
}

void BattleRate::start() {
    node().hide();
}

void BattleRate::show(HitKind t, float strength) {
    text->text = ratingOf(t, strength);
    node().show();
}
