/*
 * Picks a monster's turn in two stages: gather the skills and combos that are ready now, then draw
 * one from a single group. A plain attack is the default whenever nothing can be drawn. The draws
 * come from the caller's generator in a fixed order, so moving a test changes later results for
 * the same seed.
 */
#include "battle/Rules/MonsterChoice.h"

#include "battle/Rules/MeterRules.h"
#include "support/Random.h"

namespace {

struct Candidate {
    MonsterChoice choice;
    // Points into the caller's lists, so it holds only during the call. A combo is judged by its
    // first skill.
    const MonsterSkill* opening;
};

template <class SkillOrCombo>
bool isReady(const SkillOrCombo& move, float meter, Random& random) {
    // The cooldown is tested first, so a move that is still cooling down uses up no draw.
    return move.curCooldownTime >= move.cooldownTime && random.value() <= move.chance &&
           barAtkCondition(move.activateDuration, meter);
}

/// A Freeze comes first at the right moment, and is never drawn at the wrong one.
MonsterChoice pick(std::vector<Candidate> candidates, float playerBar, Random& random) {
    const auto isFreeze = [](const Candidate& each) { return each.opening->effect == EffectType::Freeze; };
    for (const Candidate& each : candidates)
        if (isFreeze(each) && getIAChance(*each.opening, playerBar) > 0)
            return each.choice;
    // Any Freeze still here is at the wrong moment. If it was the only candidate, the monster
    // attacks; the other group is not tried.
    std::erase_if(candidates, isFreeze);
    return candidates.empty() ? MonsterChoice{} : candidates[random.below(std::ssize(candidates))].choice;
}

}  // namespace

float getIAChance(const MonsterSkill& skill, float playerBar) {
    if (skill.effect != EffectType::Freeze)
        return skill.chance;
    const float power = skill.custom.power;
    // Power 0.7 asks for a player's bar of at most 0.3, and power -0.7 for one of at least 0.7.
    return 1 - (power < 0 ? 1 - playerBar : playerBar) >= std::abs(power) ? skill.chance : 0;
}

MonsterChoice chooseMove(const std::vector<MonsterSkill>& skills, const std::vector<ComboList>& combos,
                         const MonsterOutlook& outlook, Random& random) {
    std::vector<Candidate> readySkills, readyCombos;
    for (int index = 0; index < std::ssize(skills); ++index) {
        const MonsterSkill& skill = skills[index];
        // The test for a Cure follows the draw, so a Cure that is held back has still used one.
        // resolveAction likewise heals only with the meter above 0.
        if (isReady(skill, outlook.meter, random) && (skill.effect != EffectType::Cure || outlook.meter > 0))
            readySkills.push_back({{MonsterChoice::Skill, index}, &skill});
    }
    for (int index = 0; index < std::ssize(combos); ++index)
        if (isReady(combos[index], outlook.meter, random) && !combos[index].combo.empty())
            readyCombos.push_back({{MonsterChoice::Combo, index}, &combos[index].combo.front()});

    // Silence is applied after the gathering, so it does not alter how many draws that stage
    // takes.
    if (outlook.isSilenced)
        return {};
    // The even draw happens only when both groups have something ready.
    const bool prefersCombo = !readyCombos.empty() && (readySkills.empty() || random.value() <= 0.5f);
    return pick(prefersCombo ? readyCombos : readySkills, outlook.playerBar, random);
}
