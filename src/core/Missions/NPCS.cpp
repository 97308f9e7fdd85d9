/*
 * Tracks each character's current mission, hands it in, counts catches and saves the progress.
 * `getMission` leads to the current one: it fits a scripted mission's reward, or builds the random
 * one while `hasRngMission` is false. `anotheMission` clears that flag and draws a seed, so the
 * next `getMission` builds a new hunt. A save holds the seed rather than the random mission, which
 * is rebuilt from it after loading.
 */
#include "core/Missions/NPCS.h"

#include "core/Missions/MissionRules.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Values/CatalogueChecks.h"
#include "engine/scene/Stage.h"
#include "support/Log.h"

namespace {

constexpr int seedCount = 9'999'999;

std::string keyOf(std::string_view field, int npc) {
    return fmt::format("{}{}", field, npc);
}

/// Calls `visit(target, key)` for each target of the character's scripted missions.
template <class Visit>
void forEachTarget(NPC& giver, int npc, const Visit& visit) {
    for (int mission = 0; mission < std::ssize(giver.missions); ++mission) {
        auto& targets = giver.missions[mission].monsters;
        // Keys go by position: "missionTotal2,0,1" is character 2, first mission, second target.
        // Reordering characters, missions or targets would hand saved counts to the wrong ones.
        for (int target = 0; target < std::ssize(targets); ++target)
            visit(targets[target], fmt::format("missionTotal{},{},{}", npc, mission, target));
    }
}

// If a mission lists the monster twice, both targets count the full `n`. The sum saturates instead
// of overflowing.
void countCatches(MissionAttrs& mission, std::string_view monster, int n) {
    for (MissionMonsterAttr& target : mission.monsters)
        if (target.name == monster)
            target.total = saturatingAdd(target.total, n);
}

}  // namespace

// The reference points into the character, so a later rebuild of the random mission overwrites
// what it refers to. A number out of range throws.
MissionAttrs& NPCS::getMission(int npc) {
    NPC& giver = npcs.at(npc);
    if (giver.hasScriptedMission()) {
        MissionAttrs& mission = giver.missions[giver.actualMission];
        mission.update();
        return mission;
    }
    if (!std::exchange(giver.hasRngMission, true))
        giver.rngMission = MissionAttrs::generate(giver.rngSeed, giver.valueAmmount, giver.valuefactor);
    return giver.rngMission;
}

// `mission` stays the old one throughout: raising `actualMission` leaves the vector alone, and
// `anotheMission` leaves `rngMission` in place until the next `getMission`. Calling `getMission`
// before `mission.process()` could therefore hand in the new hunt instead. Whether the mission is
// complete is left to the caller.
void NPCS::process(int npc) {
    MissionAttrs& mission = getMission(npc);
    // The character moves on first: the reward saves the game, and that save must not offer the mission again.
    NPC& giver = npcs[npc];
    if (giver.hasScriptedMission())
        ++giver.actualMission;
    else
        anotheMission(npc);
    giver.accept = false;
    mission.process();
}

void NPCS::anotheMission(int npc) {
    NPC& giver = npcs.at(npc);
    giver.accept = false;
    giver.hasRngMission = false;
    giver.rngSeed = stage().random.below(seedCount);
}

// Goes through all the scripted missions, not just the current one. The quantity belongs to the
// shared monster, so clearing it also sets back a generic mission that asks for the same one.
void NPCS::resetCollecteds(int npc) {
    for (MissionAttrs& mission : npcs.at(npc).missions) {
        for (MissionMonsterAttr& target : mission.monsters) {
            if (MonsterValues* monster = MonsterAttrs::get(target.name)) {
                monster->resetQuantity();
                target.resetTotal();
            }
        }
    }
}

// `getMission` runs before `accept` is looked at, so this also builds random missions that nobody
// has accepted yet. When several characters hunt the same monster, the lowest number wins.
const MissionAttrs* NPCS::huntFor(std::string_view specialMonster) {
    for (int npc = 0; npc < std::ssize(npcs); ++npc) {
        const MissionAttrs& mission = getMission(npc);
        if (npcs[npc].accept && mission.specialMonster == specialMonster && !mission.valid())
            return &mission;
    }
    return nullptr;
}

// Without a hunt, `name` is emptied and the numbers stay as they were. With the default factors, a
// damage of 10, a power of 10 and a life of 100 become 15, 15 and 200.
bool NPCS::getSpecialMonster(std::string_view monster, std::string& name, float& damage, float& power, float& life) {
    const MissionAttrs* mission = huntFor(monster);
    name = mission ? mission->specialMonsterName : "";
    if (!mission)
        return false;
    damage *= mission->specialMonsterDamage;
    power *= mission->specialMonsterPower;
    life *= mission->specialMonsterLife;
    return true;
}

// Unlike in `huntFor`, a mission that is already complete still counts here.
bool NPCS::hasMonster(std::string_view monsterName) {
    for (int npc = 0; npc < std::ssize(npcs); ++npc) {
        if (!npcs[npc].accept)
            continue;
        if (!npcs[npc].hasScriptedMission())
            Log::error("is RNG MISSION");
        if (std::ranges::count(getMission(npc).monsters, monsterName, &MissionMonsterAttr::name) > 0)
            return true;
    }
    return false;
}

void NPCS::addMonster(std::string_view name, int n) {
    for (NPC& giver : npcs) {
        // `getMission` builds a random mission only after the scripted ones are done, and while it
        // stands it alone counts. Otherwise a catch goes to every scripted mission, even those not
        // reached yet.
        if (giver.hasRngMission)
            countCatches(giver.rngMission, name, n);
        else
            for (MissionAttrs& mission : giver.missions)
                countCatches(mission, name, n);
    }
}

void NPCS::onSave(SecurePrefs& prefs) {
    for (int npc = 0; npc < std::ssize(npcs); ++npc) {
        NPC& giver = npcs[npc];
        prefs.set(keyOf("actualMission", npc), giver.actualMission);
        prefs.set(keyOf("accept", npc), giver.accept);
        prefs.set(keyOf("missionSeed", npc), giver.rngSeed);
        forEachTarget(giver, npc, [&](const auto& target, const std::string& key) { prefs.set(key, target.total); });
    }
}

void NPCS::onLoad(SecurePrefs& prefs) {
    for (int npc = 0; npc < std::ssize(npcs); ++npc) {
        NPC& giver = npcs[npc];
        // The upper bound is the number of missions, not one less, because that value means that
        // the scripted ones are done.
        giver.actualMission = prefs.getInt(keyOf("actualMission", npc), 0, 0, std::ssize(giver.missions));
        giver.accept = prefs.getFlag(keyOf("accept", npc));
        giver.rngSeed = prefs.getInt(keyOf("missionSeed", npc));
        // Makes the next `getMission` build from the seed just read, rather than keep a hunt made
        // from an earlier one.
        giver.hasRngMission = false;
        forEachTarget(giver, npc, [&](auto& target, const std::string& key) { target.total = prefs.getCount(key); });
    }
}

void NPCS::onCheck(ContentCheck& check) const {
    const auto* monsters = catalogueNear<MonsterAttrs>(node());
    check.require(!monsters || monsters->count(suitsRandomMission) >= MissionAttrs::mostRandomTargets,
                  "random missions need three monsters from Uncommon to Epic that have a section and are no bosses");
    checkMissionText(check, "quest_generic_name");
    checkMissionText(check, "quest_generic");
    for (const NPC& giver : npcs) {
        check.require(static_cast<bool>(giver.sprite), "a character has no sprite");
        check.require(giver.valueAmmount > 0, "a character's random missions are worth nothing");
        for (const MissionAttrs& mission : giver.missions)
            mission.check(check, node());
    }
}
