#pragma once

#include "core/Missions/MissionAttrs.h"
#include "core/Persistence/SaveLoad.h"

/// A character on the map. It gives its scripted missions in order, and random ones ever after.
struct NPC {
    SpriteRef sprite;
    std::vector<MissionAttrs> missions;
    float valueAmmount = 0;  ///< What the monsters of a random mission are worth in coins.
    float valuefactor = 1;   ///< What such a mission pays for each of those coins.

    int actualMission = 0;  ///< The number of `missions` once they are all done.
    bool accept = false;    ///< The player has taken the current mission on.
    int rngSeed = 0;
    bool hasRngMission = false;
    MissionAttrs rngMission;  ///< Only its seed is saved, so its progress restarts with the game.

    bool hasScriptedMission() const { return actualMission < std::ssize(missions); }
};
BOOST_DESCRIBE_STRUCT(NPC, (), (sprite, missions, valueAmmount, valuefactor))

/// The book of missions: every character, by number, and how far the player is with each.
class NPCS : public SaveLoad {
public:
    static inline Ref<NPCS> instance;

    float missionValueFactor = 1;
    float missionStarsFactor = 1;
    std::vector<NPC> npcs;

    int actualNPC = 0;  ///< Whose bubble was shown last.

    /// The character's current mission. A random one is made on first use.
    MissionAttrs& getMission(int npc);
    bool anyMission(int) const { return true; }
    bool valid(int npc) { return getMission(npc).valid(); }
    /// Hands the current mission in, and moves on to the next.
    void process(int npc);
    /// Drops the current mission, and draws the seed of another random one.
    void anotheMission(int npc);
    /// Forfeits all that was caught for the character's scripted missions.
    void resetCollecteds(int npc);

    /// Whether an accepted mission is still after a special monster of this kind.
    bool isSpecialMonster(std::string_view monster) { return huntFor(monster) != nullptr; }
    /// Likewise; if so it gives that monster's own name and multiplies the three numbers by the mission's factors.
    bool getSpecialMonster(std::string_view monster, std::string& name, float& damage, float& power, float& life);
    /// Whether an accepted mission has this monster among its targets.
    bool hasMonster(std::string_view monsterName);
    /// Counts `n` catches toward every character's missions, accepted or not.
    void addMonster(std::string_view name, int n);

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { instance = this; }
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    const MissionAttrs* huntFor(std::string_view specialMonster);
};
BOOST_DESCRIBE_STRUCT(NPCS, (SaveLoad), (missionValueFactor, missionStarsFactor, npcs))
