/*
 * Loads a tiny catalogue of monsters, spells, weapons, skins and items and checks the rules that
 * connect them: prices, limits, rewards, missions and upgrades. Tests that depend on saved values
 * store them before load(), since components read the save while loading. Restarts and overlaid
 * visit data then show which state is kept and how out-of-range values are handled. Coin totals
 * start from the 2000 a new player has.
 */
#include "core/App/Globals.h"
#include "core/Currencies/Money.h"
#include "core/Effects/EffectTypesAttrs.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Missions/NPCS.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Possessions/PvPArmors.h"
#include "core/Possessions/Skins.h"
#include "core/Possessions/Spells.h"
#include "core/Possessions/Weapons.h"
#include "core/Progress/Player.h"
#include "core/Progress/Stars.h"
#include "tests/game/GameTest.h"

using testing::HasSubstr;

namespace {

constexpr const char* smallCatalogue = R"(
- name: Rules
  Values: {itemValueFactor: 1.5}
  ItemsAttrs: {}
  DataProcess: {floorsPreNames: [floor]}
  EffectTypesAttrs:
    effects:
      - {effect: Fire, useMultiplyFactor: true, powerFactor: 0.5, cooldown: 7, levels: [{damageDay: 10}, {}, {}]}
      - {effect: Cure, levels: [{power: 4}]}
  NPCS:
    npcs:
      - valueAmmount: 5000
        missions: [{monsters: [{name: Rat, quantity: 2}], reward: {value: 1}}]
- name: Monsters
  MonsterAttrs: {monstersAttrs: [./*]}
  children:
    - {name: Rat, MonsterValues: {section: Pinewood, levelValues: {coins: [100, 2]}}}
    - {name: Bat, MonsterValues: {section: Pinewood, rarity: Rare, levelValues: {coins: [1, 2]}}}
    - {name: Cat, MonsterValues: {section: Pinewood, rarity: Epic, levelValues: {coins: [90, 2]}}}
    - {name: King, MonsterValues: {section: Pinewood, rarity: Epic, boss: true}}
- name: Spells
  Spells: {spells: [./*], slotLevels: [5]}
  children:
    - {name: Fire, Spell: {effect: Fire, levels: [{points: 1}, {points: 2, effectLevel: 2}]}}
    - {name: Cure, Spell: {effect: Cure, levels: [{points: 4, minRank: 5}]}}
- {name: Weapons, Weapons: {weapons: [./*]}, children: [{name: Stick, Weapon: {}}, {name: Axe, Weapon: {}}]}
- {name: Skins, Skins: {skins: [./*]}, children: [{name: A, Skin: {}}, {name: B, Skin: {}}, {name: C, Skin: {}}]}
- {name: Armours, PvPArmors: {armors: [./*]}, children: [{name: Shield, PvPArmor: {duration: 8}}]}
- {name: AxeRow, active: false, WeaponItem: {name: Axe}}
)";

struct CatalogueTest : GameTest {
    // Items are found by document name, so the ones used here must exist before a lookup.
    // EmptyTile is the one returned for a name that is not accepted.
    CatalogueTest() {
        content.addDocument("Objects/Objects/EmptyTile", "ItemValues: {}");
        content.addDocument("Objects/Objects/TestBed", "ItemValues: {value: 1000}");
        content.addDocument("Objects/Objects/TestHut",
                            "ItemValues: {rankLimit: [{rank: 5, limit: 2}, {rank: 10, limit: 4}]}");
    }

    static ItemValues& bed() { return *ItemsAttrs::get("TestBed"); }
};

}  // namespace

TEST_F(CatalogueTest, DamageGrowsByLevelAndOnlyASkillBorrowsTheTypesCooldown) {
    load(smallCatalogue);
    const EffectTypesAttrs& effects = *EffectTypesAttrs::instance;
    // Level index 2 is the third level: 10 grows by half twice, 10 * 1.5 * 1.5 = 22.5, and the
    // multiplier 2 makes it 45.
    EXPECT_EQ(effects.getSnapshot(EffectType::Fire, 2, 2).damage, 45);
    EXPECT_EQ(effects.getSnapshot(EffectType::Fire, 2, 2).cooldown, 0);
    // A snapshot made from attributes without a cooldown takes the type's 7, while the one made
    // from a level number above stays at 0.
    EXPECT_EQ(effects.getSnapshot(EffectType::Fire, EffectAttrs(), 1).cooldown, 7);
    EXPECT_EQ(effects.powerToString(EffectType::Fire, 2, 1), "23");
    // Percentages round up, so 25.1 becomes 26. As a float 0.3 lies slightly above 0.3, and that
    // tiny excess must not push the next result to 31%.
    EXPECT_EQ(effects.powerToString(EffectType::Agility, {.power = 0.251f}, 1, false), "26%");
    EXPECT_EQ(effects.powerToString(EffectType::Defence, {.power = 0.3f}, 1, false), "30%");
    EXPECT_EQ(effects.isPowerGoodOrBad(EffectType::Fire, 0), 1);
}

TEST_F(CatalogueTest, AnItemsPriceSetsItsRankAndPlacedCopiesCountTowardItsLimit) {
    // One TestHut already stands on the floor in the save, and it uses up part of the limit
    // checked below.
    store("floor.n=", "1");
    store("floor,0.name=", "TestHut");
    load(smallCatalogue);
    // The listed 1000 times the itemValueFactor of 1.5.
    EXPECT_EQ(bed().getValue(), 1500);
    EXPECT_EQ(bed().getMinRank(), 2);
    // Negative, excessive and overflowing amounts must all be refused; a single true would fail
    // the check.
    EXPECT_FALSE(bed().canAdd(-1) || bed().canAdd(100) || bed().canAdd(INT_MAX));

    ItemValues& hut = *ItemsAttrs::get("TestHut");
    // The limit is that of the highest rank reached. Ranks 5 and 9 allow 2 huts, so one more fits
    // beside the placed one; rank 10 allows 4, so three more fit.
    for (const auto& [rank, room] : {std::pair(5, 1), {9, 1}, {10, 3}}) {
        Stars::instance->rank = rank;
        EXPECT_TRUE(hut.canAdd(room) && !hut.canAdd(room + 1)) << rank;
    }
}

TEST_F(CatalogueTest, AVisitWithHostileValuesLeavesOnesOwnStateWhole) {
    load(smallCatalogue);
    ItemValues& held = bed();
    held.add(3, false);
    Weapons::instance->select(1);
    // The player's own state has to be in the save before the overlay, because the way back
    // reloads it from there.
    SaveLoad::saveAll();

    // Apart from the bed count, each value lies outside its list: there are weapons 0 and 1, and
    // Fire has levels 0 and 1. The visit must show harmless defaults instead of indexing past the
    // end.
    SecurePrefs::instance->editAuxData({{"itemsTestBed.c=", 8},
                                        {"actual_weapon=", 2},
                                        {"player-skin", -1},
                                        {"spell0.l=", 2},
                                        {"spell0.e=", 1},
                                        {"actualMission0", -4}});
    SaveLoad::reloadAll();
    EXPECT_EQ(ItemsAttrs::get(" TestBed ")->count, 8);
    EXPECT_EQ(ItemsAttrs::get("../settings"), ItemsAttrs::get("EmptyTile"));
    EXPECT_EQ(Weapons::instance->get(), nullptr);
    EXPECT_EQ(Skins::instance->get().name, "A");
    EXPECT_EQ(Spells::instance->totalEquiped(), 0);
    EXPECT_EQ(NPCS::instance->npcs[0].actualMission, 0);

    SecurePrefs::instance->editNormalData();
    SaveLoad::reloadAll();
    // Uses the reference taken before the visit. It must still be the live record, with the 3 beds
    // reloaded, so one more gives 4 and not 9.
    held.add(1, false);
    EXPECT_EQ(bed().count, 4);
    EXPECT_EQ(Weapons::instance->get()->name, "Axe");
}

TEST_F(CatalogueTest, ARestoreReplacesCountsThatOutliveTheScene) {
    content.addDocument("scenes/Game", "children: [{use: state/app}, {name: Items, ItemsAttrs: {}}]");
    loadGame();
    bed().add(3, false);
    // The blob is made without an explicit save, so serialize() has to include the live count of
    // 3. The 4 beds added afterwards must vanish on restore, even though the item records are not
    // rebuilt with the scene.
    const std::string blob = SecurePrefs::instance->serialize();
    bed().add(4, false);
    ASSERT_TRUE(SecurePrefs::instance->deserialize(blob));
    frames(3);
    EXPECT_EQ(bed().count, 3);
}

TEST_F(CatalogueTest, RewardsGrantTheirFirstKindAndSurviveARestart) {
    load(smallCatalogue);
    Globals::instance->weaponsItemParent = &stage().root();
    // A reward grants one kind: coins come first, so the 10 stars beside them are ignored.
    MissionRewardAttr{.value = 50, .stars = 10}.process();
    // The prefix selects the kind, whatever its case: "SKINC" is skin C and "weaponAxe" the weapon
    // at index 1. A name without a prefix is an item, granted twice here.
    for (const char* name : {"SKINC", "weaponAxe", "TestBed"})
        MissionRewardAttr{.itemName = name, .itens = 2}.process();
    restart();
    EXPECT_EQ(Money::get(), 2050);
    EXPECT_EQ(Stars::instance->stars, 0);
    EXPECT_TRUE(Skins::instance->get("C").available);
    EXPECT_TRUE(Weapons::instance->hasSword(1));
    EXPECT_EQ(bed().count, 2);
}

TEST_F(CatalogueTest, AtMostThreeDropsAreGrantedQuietly) {
    load(smallCatalogue);
    const Drops drops{std::vector<Drop>(5, {.reward = {.value = 1}})};
    drops.process(false, false);
    // Five drops of 1 coin each, of which three are paid: 2000 becomes 2003. With the first
    // argument true, a single one is paid.
    EXPECT_EQ(Money::get(), 2003);
    drops.process(true, false);
    EXPECT_EQ(Money::get(), 2004);
}

TEST_F(CatalogueTest, SpellsCostPointsAndRankAndAResetRefundsAllButTheFirst) {
    store("player-spell-points", "7");
    load(smallCatalogue);
    Spell& fire = Spells::instance->get("Fire");
    Spell& cure = Spells::instance->get("Cure");
    EXPECT_TRUE(fire.upgrade());
    // Fire cost 1 of the 7 points. The 6 left would pay for Cure, but its rank 5 is not reached,
    // and with just the first spell learnt there is nothing to reset.
    EXPECT_FALSE(Spells::instance->CanResetSkills() || cure.upgrade());
    Stars::instance->rank = 5;
    // Cure takes 4 points and Fire's second level 2, which leaves none. Fire has no third level,
    // so the last upgrade fails. The order matters, as && stops at the first failure.
    EXPECT_TRUE(cure.upgrade() && fire.upgrade() && !fire.upgrade());
    EXPECT_EQ(Spells::instance->getSpellInSlot(1), &cure);
    // The 22.5 of effect level 2 is cut to a whole number here, not rounded up.
    EXPECT_EQ(fire.getDayDamage(), 22);

    Spells::instance->ResetSkills();
    // The 4 and 2 points come back, but not the 1 spent on Fire, which drops to level 0. That is
    // still a learnt level.
    EXPECT_EQ(Player::instance->spellPoints, 6);
    EXPECT_TRUE(fire.level == 0 && fire.equiped && !cure.isLearned() && !cure.equiped);
}

TEST_F(CatalogueTest, AnArmourRunsOutWhileTheGameIsClosed) {
    load(smallCatalogue);
    PvPArmors::instance->get("Shield").equip();
    for (const bool worn : {true, false}) {
        // The armour lasts 8 hours. After 5 it is still worn, after 10 it has run out, so its end
        // must be saved as a moment and not as time played.
        calendar.advance(std::chrono::hours(5));
        restart();
        EXPECT_EQ(PvPArmors::instance->isUsing(), worn);
    }
}

TEST_F(CatalogueTest, AMissionIsHuntedHandedInAndNotOfferedAgainByItsOwnSave) {
    load(smallCatalogue);
    NPCS& book = *NPCS::instance;
    MonsterValues& rat = *MonsterAttrs::get("Rat");
    rat.add(1);
    book.npcs[0].accept = true;
    rat.add(2, 1);
    EXPECT_TRUE(rat.know && rat.quantity == 2 && *MonsterValues::collected == 3);

    // Raising the rat's own count does not fill the mission; addMonster() does. Both rats must be
    // reported before it can be handed in.
    EXPECT_FALSE(book.valid(0));
    book.addMonster("Rat", 2);
    EXPECT_TRUE(book.valid(0));
    book.process(0);
    EXPECT_EQ(stored("money"), "2500");
    EXPECT_EQ(stored("actualMission0"), "1");
    // The one listed mission is done and the saved index stands at 1, past the list, so a
    // generated mission takes its place.
    EXPECT_EQ(book.getMission(0).text, "quest_generic");
}

TEST_F(CatalogueTest, ARandomMissionFollowsFromItsSeedAlone) {
    load(smallCatalogue);
    // A copy of the shared generator. If generate() drew from the original, the two would give
    // different values at the end.
    Random untouched = stage().random;
    for (int seed = 0; seed < 50; ++seed) {
        const MissionAttrs mission = MissionAttrs::generate(seed, 5000, 1);
        EXPECT_EQ(mission.reward.value, MissionAttrs::generate(seed, 5000, 1).reward.value);
        // Has to stop the test on failure, because the checks below index the list. Two targets
        // must also be different monsters.
        ASSERT_THAT(mission.monsters.size(), testing::AnyOf(1, 2));
        for (const MissionMonsterAttr& target : mission.monsters)
            EXPECT_TRUE(target.name == "Cat" || (target.name == "Bat" && target.quantity == 300)) << target.name;
        EXPECT_TRUE(mission.monsters.size() == 1 || mission.monsters[0].name != mission.monsters[1].name);
    }
    EXPECT_EQ(stage().random.value(), untouched.value());
}

TEST_F(CatalogueTest, TheCheckRejectsWhatTheGameAssumes) {
    // Each entry breaks one or more rules, such as a duplicate name, a reward for something that
    // does not exist, or a duration range that runs from 0.5 down to 0.2. The complaints come as
    // one text, searched for a fragment of each.
    const std::string complaints = complaintsAbout(R"(
        MonsterAttrs: {monstersAttrs: [./*]}
        Skins: {}
        NPCS: {npcs: [{missions: [{monsters: [{name: Yeti}], reward: {itemName: skinGhost}}]}]}
        children:
          - {name: Rat, MonsterValues: {id: 4, testLevel: 2, drops: {drops: [{reward: {itemName: Cheese}}]}}}
          - {name: Twin, MonsterValues: {name: Rat, skills: [{activateDuration: [0.5, 0.2]}]}})");
    for (const char* complaint :
         {"has id 4", "repeats the name", "has no sprite", "Monsters-de has no line", "worth no coins",
          "no level range", "\"Cheese\" names nothing", "no monster \"Yeti\"", "\"skinGhost\" names nothing",
          "random missions need three", "no stretch of the meter"})
        EXPECT_THAT(complaints, HasSubstr(complaint));
}
