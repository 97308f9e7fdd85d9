/*
 * Checks how the game's catalogues of monsters, weapons, armours and spells are turned into rows,
 * detail screens and short texts. The MonsterFacts tests call plain functions and need no game.
 * The tests that work on screens load the game first and then reach the catalogues and screens
 * through their shared instances. Values put in with store() are set before loadGame(), so that
 * the game starts from them.
 */
#include "core/Missions/MissionRewardAttr.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Possessions/PvPArmors.h"
#include "core/Possessions/Spells.h"
#include "core/Possessions/Weapons.h"
#include "engine/widgets/ScrollView.h"
#include "tests/game/GameTest.h"
#include "ui/Item/ArmorItem.h"
#include "ui/Item/WeaponItem.h"
#include "ui/Monsters/MonsterFacts.h"
#include "ui/Monsters/MonsterInfoScreen.h"
#include "ui/Monsters/MonsterItem.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/Spells/SlotItem.h"
#include "ui/Spells/SpellItem.h"
#include "ui/Spells/SpellsScreen.h"
#include "ui/Views/DynamicImages.h"
#include "ui/Weapons/WeaponInfoScreen.h"

namespace {

// An empty power counts as zero in the mean, so 20% and nothing give 10%, but an empty first power
// makes the whole result empty. The mean of 12.5 and 3 is 7.75 and shows as 7, so the fraction is
// cut off. A lone zero gives no text.
TEST(MonsterFacts, PowersOfOneKindMergeIntoTheirMean) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"20%", "10%"}, "15%"}, {{"20%", ""}, "10%"}, {{"", "20%"}, ""}, {{"12.5", "3"}, "7"}, {{"0"}, ""}};
    for (const auto& [powers, merged] : cases)
        EXPECT_EQ(mergePowers(powers), merged) << powers.front();
}

// Up to 1 the sum is the share resisted, and exactly 1 is immunity. A sum of -0.5 is a weakness
// and reads 150%, while 2 reads as 100% and counts as strong again. Entries for All and Fire join
// in one summary: 0.25 + 0.75 = 1.
TEST(MonsterFacts, ResistancesAreSummedOverTheMeter) {
    using enum EffectType;
    const struct {
        std::vector<SkillResistance> entries;
        Resilience resilience;
        const char* text;
    } cases[] = {
        {{{Fire, 0.5f}}, Resilience::Strong, "50%"},
        {{{Fire, 1}}, Resilience::Immune, "100%"},
        {{{Fire, -0.5f}}, Resilience::Weak, "150%"},
        {{{Fire, 2}}, Resilience::Strong, "100%"},
        {{{All, 0.25f}, {Fire, 0.75f}}, Resilience::Immune, "100%"},
        {{{Fire, 0.2f}, {Fire, 0.4f, {0.5f, 1}}}, Resilience::Strong, "40% ?"},
    };
    for (const auto& [entries, resilience, text] : cases) {
        const auto summaries = summariseResistances(entries);
        ASSERT_EQ(summaries.size(), 1u) << text;
        EXPECT_EQ(summaries[0].resilience(), resilience) << text;
        EXPECT_EQ(summaries[0].text(), text);
    }
}

class Collection : public GameTest {
protected:
    // Rows and entries are matched by name. A count of exactly one catches a missing row as well
    // as a doubled one, but a row without an entry goes unnoticed.
    template <class Row, class Entry>
    static void expectOneRowEach(const std::vector<Ref<Entry>>& entries) {
        const auto rows = stage().findAll<Row>(Search::All);
        for (const Entry* entry : entries)
            EXPECT_EQ(std::ranges::count(rows, entry->name, &Row::name), 1) << entry->name;
    }
};

TEST_F(Collection, APortraitCountsAsShownOnlyWhileItsChapterShowsIt) {
    store("PrivacyView", "1");
    loadGame();
    MenuManager::instance->goDirect("3,0,1");
    wait(1);
    auto& chapter = at("Ui/Menus/Monsters/Pages/Collection/Content/Chapters/Pinewood").require<ScrollView>();
    const auto portraits =
        at("Ui/Menus/Monsters/Pages/Collection/Content/Chapters/Pinewood").findAllBelow<ImageDynamicLoad>();
    ASSERT_GT(portraits.size(), 8u);
    const auto shown = [&] { return std::ranges::count_if(portraits, &ImageDynamicLoad::loaded); };
    const auto all = std::ssize(portraits);
    // The number must lie strictly between none and all, so loading every portrait at once fails
    // just as loading nothing does.
    EXPECT_GT(shown(), 0);
    EXPECT_LT(shown(), all);
    EXPECT_TRUE(portraits.front()->loaded());
    // Position 0 is the end of the list. The first portrait goes out of view and has to give up
    // its picture, while the last one comes in and loads its own.
    chapter.setVerticalPosition(0);
    frames(2);
    EXPECT_FALSE(portraits.front()->loaded());
    EXPECT_TRUE(portraits.back()->loaded());
}

// Thousands and millions keep one decimal. Exactly 24 hours are still written in hours, whereas 50
// hours are 2 * 24 + 2. The remaining 27 hours and 5 minutes are one day, 3 hours and 5 minutes,
// with no zero before the 5.
TEST_F(Collection, FiguresReadAsThePlayerExpects) {
    EXPECT_EQ(MonsterInfoScreen::formatNumber(999), "999");
    EXPECT_EQ(MonsterInfoScreen::formatNumber(1500), "1.5K");
    EXPECT_EQ(MonsterInfoScreen::formatNumber(2'000'000), "2.0M");
    EXPECT_EQ(ArmorItem::formatDuration(24), "24h");
    EXPECT_EQ(ArmorItem::formatDuration(50), "2d 2h");
    EXPECT_EQ(ArmorItem::formatRemaining(TimeSpan::fromMinutes(27 * 60 + 5)), "1d3:5h");
}

TEST_F(Collection, EveryEntryOfTheCatalogueHasItsRowAndItsDetails) {
    loadGame();
    frames(5);
    SpellsScreen::instace->show();
    expectOneRowEach<MonsterItem>(MonsterAttrs::instance->monstersAttrs);
    expectOneRowEach<WeaponItem>(Weapons::instance->weapons);
    expectOneRowEach<ArmorItem>(PvPArmors::instance->armors);
    expectOneRowEach<SpellItem>(Spells::instance->spells);

    // Nothing is compared in these two loops: it is enough that the details of each weapon and
    // spell open without failing.
    for (Weapon* weapon : Weapons::instance->weapons)
        WeaponInfoScreen::instance->show(*weapon);
    for (SpellItem* row : stage().findAll<SpellItem>())
        row->showInfo();
    MonsterInfoScreen& details = *MonsterInfoScreen::instance;
    for (MonsterValues* monster : MonsterAttrs::instance->monstersAttrs) {
        details.show(*monster, false, nullptr);
        // The frame lets the lines be laid out for this monster before their right edges are
        // compared with those of their parents.
        frames(1);
        for (const MonsterInfoItem* line : stage().findAll<MonsterInfoItem>())
            EXPECT_LE(line->node().worldRect().max.x, line->node().parent()->worldRect().max.x) << monster->name;
    }
}

TEST_F(Collection, AWeaponIsEquippedOnlyOnceOwnedAndARewardGrantsIt) {
    loadGame();
    frames(5);
    // Equipping a weapon that is not owned has no effect, so there is still no current weapon.
    at("Ui/Menus/Monsters/Pages/Weapons/Content/Cutlass").require<WeaponItem>().equip();
    EXPECT_EQ(Weapons::instance->get(), nullptr);

    // The item name is the word weapon followed by the weapon's own name. The reward both makes it
    // available and equips it.
    MissionRewardAttr{.itemName = "weaponCutlass"}.process();
    ASSERT_EQ(Weapons::instance->get(), Weapons::instance->get("Cutlass"));
    EXPECT_TRUE(Weapons::instance->get()->available);
}

TEST_F(Collection, ASlotsBarShrinksAsItsSpellRecharges) {
    store("spell0.l=", "0");
    store("spell0.e=", "1");
    store("spell0.s=", "0");
    loadGame();
    frames(5);
    SpellsScreen::instace->show();
    Spell& fire = Spells::instance->get("Fire");
    const EffectAttrs level = fire.attrs();
    // With a charge time of zero the fractions below would all come to the same moment.
    ASSERT_GT(level.timeToCharge, 0);
    const auto slots = stage().findAll<SlotItem>();
    const auto slot = std::ranges::find(slots, 0, &SlotItem::i);
    ASSERT_NE(slot, slots.end());
    const Node& bar = *(*slot)->buttonBarCooldown.at(0);

    // One charge short of the maximum, the spell has something to recharge, and the bar shows.
    fire.charges = level.maxCharges - 1;
    // The bar is 180 wide when charging begins and shows what is left: half charged gives 180 *
    // 0.5 = 90, and 0.9 charged gives 180 * 0.1 = 18.
    for (const auto& [charged, width] : {std::pair{0.f, 180.f}, {0.5f, 90.f}, {0.9f, 18.f}}) {
        fire.currentChargeTime = charged * level.timeToCharge;
        frames(1);
        EXPECT_TRUE(bar.isActive()) << charged;
        EXPECT_NEAR(bar.size().x, width, 1) << charged;
    }
    fire.charges = level.maxCharges;
    frames(1);
    EXPECT_FALSE(bar.isActive());
}

}  // namespace
