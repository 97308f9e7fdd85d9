/*
 * Plays on the hunting maps: it follows doors through the dungeons, fights bosses, fills cabins
 * and checks that battle scenery is decoded ahead of its use. The constructor loads a game with a
 * weapon, so a test can begin by opening a map, and open hands back whatever map Maps then holds.
 * A battle sets the stage's time scale to 0, and tests watch that value to learn when it has
 * ended. Cabins go by the calendar instead, which the tests move by hand.
 */
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Views/BattleBackdrop.h"
#include "core/App/Globals.h"
#include "core/Currencies/Money.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Monsters/MonsterAttrs.h"
#include "engine/render/LiveList.h"
#include "engine/widgets/Image.h"
#include "tests/game/GameTest.h"
#include "ui/Navigation/MenuManager.h"
#include "world/Cabins/HuntCabinObject.h"
#include "world/Dungeons/DungeonBossButton.h"
#include "world/Dungeons/DungeonDoorButton.h"
#include "world/Editor/Manager.h"
#include "world/Maps/Map.h"
#include "world/Maps/Maps.h"
#include "world/Maps/MonsterJump.h"
#include "world/Maps/MonsterMap.h"
#include "world/TileSystem/MapLayer.h"

using namespace std::chrono_literals;

namespace {

class DungeonTest : public GameTest {
protected:
    DungeonTest() {
        store("PrivacyView", "1");
        store("weapon0.a=", "1");
        store("actual_weapon=", "0");
        loadGame();
        wait(1);
    }

    Map& open(const std::string& name) {
        MenuManager::instance->goMapMenu(name);
        wait(1);
        return *Maps::getMap();
    }

    // Gives the signs in reading order, whichever door is found first: a way back goes in front
    // and a way on goes to the end. "Pinewood < " and "> Level 2" join to "Pinewood < > Level 2"
    // either way.
    static std::string signsOf(const Map& map) {
        std::string signs;
        for (const DungeonDoorButton* door : map.objects->node().findAllBelow<DungeonDoorButton>())
            signs = door->prev ? door->getText() + " < " + signs : signs + "> " + door->getText();
        return signs;
    }

    /// What the interface decodes ahead of showing it, by default over the frames in which it draws all that it keeps.
    std::vector<const Picture*> keptReady(std::int64_t count = Interface::framesBetweenKeptDrawings) {
        // Draws into a list of its own after each frame and gathers the pictures of the upcoming
        // quads. A picture listed in several frames appears several times, so tests ask whether it
        // is contained and do not count. With a count of 1 the answer is about a single frame.
        std::vector<const Picture*> pictures;
        for (std::int64_t frame = 0; frame < count; ++frame) {
            frames(1);
            DrawList list;
            list.reset(Screen::current().rect());
            Interface::current().draw(list);
            for (const Quad& quad : list.upcoming())
                pictures.push_back(quad.picture);
        }
        return pictures;
    }

    void endTheBattle() {
        // The battle is not over when endHunt returns, as time stands still until its ending has
        // passed. The loop gives up after 300 turns without failing, so a stuck battle shows in
        // the checks that follow.
        MonsterCatchManager::endHunt(false);
        for (int second = 0; second < 300 && stage().time.scale == 0; ++second)
            wait(1);
    }

    static TileObject& tileOf(const Component& component) { return component.node().require<TileObject>(); }

    HuntCabinObject& build(const std::string& item) {
        const Map& map = *Maps::getMap();
        // The item's own tile serves both to find a place and as the pattern for the new object.
        // value throws if the map has no free cell for it. The two frames let the cabin start
        // before it is used.
        const auto& tile = ItemsAttrs::get(item)->o->require<TileObject>();
        const Cell cell = map.drawFreeCell(&tile).value();
        auto& cabin = map.objects->placeNew(&tile, cell.i, cell.j)->node().require<HuntCabinObject>();
        frames(2);
        return cabin;
    }
};

TEST_F(DungeonTest, EveryDungeonLeadsFromItsRegionPastItsBossAndBackUp) {
    for (const std::string region : {"Pinewood", "MoralsMine", "AshIsland", "CursedTower"}) {
        std::string previous = region;
        // The dungeons below a region carry the region's map id, so it is read here and compared
        // at each level.
        const int dungeon = open(region).mapID;
        std::string next = Maps::getMap()->nextDungeon;
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(next);
            const Map& map = open(next);
            EXPECT_EQ(std::tie(map.mapID, map.dungeonLevel, map.prevDungeon), std::tie(dungeon, level, previous));
            EXPECT_EQ(map.objects->node().findAllBelow<DungeonDoorButton>().size(), 2u);
            // Only the third level has a boss. The next check looks up the boss's name only where
            // there is one.
            EXPECT_EQ(map.getBoss() != nullptr, level == 3);
            EXPECT_TRUE(!map.getBoss() || MonsterAttrs::get(map.bossMonsterName)->boss);
            EXPECT_THAT(MonsterMap::getMonsters(-1, -1), testing::Not(testing::IsEmpty()));
            // Steps down one level: previous takes the map just visited and next the one its door
            // leads to. After level 3 next is the region again, which the check below the loop
            // confirms.
            previous = std::exchange(next, map.nextDungeon);
        }
        EXPECT_EQ(next, region);
    }
}

TEST_F(DungeonTest, WhileAnAreaIsShownTheBackdropOfItsBattlesIsKeptReady) {
    const BattleBackdrop& backdrop = *MonsterCatchManager::instance->backdrop;
    const Image& shown = backdrop.node().require<Image>();
    std::set<const Picture*> backdrops;
    for (const std::string area : {"Pinewood", "OrcShore", "Glimmerdeep2", "Rootwarren3", "Arena"}) {
        SCOPED_TRACE(area);
        const Map& map = open(area);
        // The picture expected before any battle. It has to be kept ready now, be the one a battle
        // really shows, and be ready again afterwards.
        const Picture* upcoming = backdrop.upcoming->sprite.get();
        backdrops.insert(upcoming);
        EXPECT_THAT(keptReady(), testing::Contains(upcoming));
        MonsterMap::Names monsters = MonsterMap::getMonsters(-1, -1);
        std::erase_if(monsters, [](const std::string& name) { return MonsterAttrs::get(name)->isLend(); });
        if (!map.bossMonsterName.empty())
            monsters.push_back(map.bossMonsterName);
        // The Arena has neither monsters nor a boss, so only its readiness is checked. Elsewhere
        // an empty list would let the loop below pass without a single battle.
        EXPECT_EQ(monsters.empty(), area == "Arena");
        for (const std::string& monster : monsters) {
            ASSERT_TRUE(MonsterCatchManager::startHunt(monster));
            EXPECT_EQ(shown.sprite.get(), upcoming) << monster;
            endTheBattle();
        }
        EXPECT_THAT(keptReady(), testing::Contains(upcoming)) << "after a battle";
    }
    // Five areas gave five different pictures, so the expectation really changes with the map. The
    // Arena was opened last, which is why its picture is still the upcoming one.
    EXPECT_EQ(backdrops.size(), 5u);
    EXPECT_EQ(backdrop.upcoming->sprite.get(), backdrop.arena.get());

    MenuManager::instance->goWorldMenu();
    wait(1);
    // No battle can follow from the world map, so the picture is no longer kept.
    EXPECT_THAT(keptReady(), testing::Not(testing::Contains(backdrop.upcoming->sprite.get())));
}

TEST_F(DungeonTest, ABackdropExpectedAfterTheLastWasMadeIsDrawnAheadInEveryFrameAgain) {
    const BattleBackdrop& backdrop = *MonsterCatchManager::instance->backdrop;
    open("Pinewood");
    // Lets the frames pass in which kept pictures are made, so that the new expectation comes
    // after that time.
    keptReady(Interface::framesMakingKept);
    BattleBackdrop::expect(MonsterSection::OrcShore, 0);
    const Picture* upcoming = backdrop.upcoming->sprite.get();
    ASSERT_EQ(upcoming, backdrop.sceneryOf(MonsterSection::OrcShore, 0).get());
    // Asks frame by frame over two whole intervals. If the new picture were drawn only once per
    // interval, the frames between would fail.
    for (std::int64_t frame = 0; frame < 2 * Interface::framesBetweenKeptDrawings; ++frame)
        EXPECT_THAT(keptReady(1), testing::Contains(upcoming)) << frame;
}

TEST_F(DungeonTest, ALegendThatShowsItselfHasTheSceneryOfItsBattleKeptReadyMeanwhile) {
    const BattleBackdrop& backdrop = *MonsterCatchManager::instance->backdrop;
    open("Pinewood");
    // Looks for a legend whose scenery differs from the area's own. With the same picture the test
    // would prove nothing, as that one is kept ready anyway.
    const MonsterValues* legend = nullptr;
    for (const std::string& name : MonsterMap::getMonsters(-1, -1))
        if (const MonsterValues* monster = MonsterAttrs::get(name);
            monster->section == MonsterSection::Legend &&
            backdrop.sceneryOf(monster->section, 0, monster->element) != backdrop.upcoming->sprite)
            legend = monster;
    ASSERT_TRUE(legend) << "a legend that brings other scenery";
    const Picture* scenery = backdrop.sceneryOf(legend->section, 0, legend->element).get();
    EXPECT_THAT(keptReady(), testing::Not(testing::Contains(scenery)));

    Globals::get().forceMonster = legend->name;
    // Searches the live jumps anew at each call and returns null when the legend is not there, so
    // it serves to wait for its arrival and for its leaving.
    const auto shown = [&]() -> MonsterJump* {
        for (MonsterJump* jump : liveList<MonsterJump>())
            if (jump->monsterName == legend->name)
                return jump;
        return nullptr;
    };
    for (int second = 0; second < 30 && !shown(); ++second)
        wait(1);
    ASSERT_TRUE(shown());
    EXPECT_THAT(keptReady(), testing::Contains(scenery));
    shown()->OnClick();
    EXPECT_EQ(backdrop.node().require<Image>().sprite.get(), scenery);

    // Cleared before the battle ends, so that the legend is not called up again while the loop
    // below waits for it to go. Its scenery is then dropped from roaming.
    Globals::get().forceMonster.clear();
    endTheBattle();
    for (int second = 0; second < 30 && shown(); ++second)
        wait(1);
    EXPECT_EQ(backdrop.roaming->sprite.get(), nullptr);
}

TEST_F(DungeonTest, DoorsSayWhereTheyLead) {
    EXPECT_EQ(signsOf(open("Pinewood")), "> Rootwarren");
    EXPECT_EQ(signsOf(open("Rootwarren1")), "Pinewood < > Level 2");
    Map& map = open("Rootwarren2");
    EXPECT_EQ(signsOf(map), "Level 1 < > Level 3");
    // A door to a map that does not exist shows an empty sign and does not fail.
    map.nextDungeon = "Nowhere";
    EXPECT_EQ(map.getNextDoor()->getText(), "");
}

TEST_F(DungeonTest, ABossThatWinsKeepsItsOfferingAndItsDoor) {
    Map& map = open("Rootwarren3");
    // Starts the battle at once. Nothing strikes the boss, so waiting for time to run again means
    // waiting for the player's defeat.
    map.getBoss()->Reward();
    for (int second = 0; second < 300 && stage().time.scale == 0; ++second)
        wait(1);
    ASSERT_EQ(stage().time.scale, 1);
    EXPECT_FALSE(map.getNextDoor()->isOpen());

    restart();
    wait(1);
    // After the restart a plain click leads straight into the battle, so the offering made earlier
    // was stored.
    open("Rootwarren3").getBoss()->OnClick();
    EXPECT_EQ(stage().time.scale, 0) << "the second battle is free";
}

TEST_F(DungeonTest, ABeatenBossIsCaughtOnce) {
    Map& map = open("Rootwarren3");
    const int before = *MonsterValues::collected;
    map.getBoss()->Reward();
    // A value this large decides the battle for the player at once.
    MonsterCatchManager::instance->updateValue(1e6f, false);
    for (int second = 0; second < 30 && stage().time.scale == 0; ++second)
        wait(1);
    EXPECT_FALSE(map.getBoss()->node().isActive()) << "beaten";
    // Goes up by exactly one for the beaten boss.
    EXPECT_EQ(*MonsterValues::collected, before + 1);
}

TEST_F(DungeonTest, ACabinFillsByTheWallClockUntilItIsMoved) {
    const Map& map = open("Pinewood");
    HuntCabinObject& tent = build("TrapperTent");
    // Sets the clock to an hour before the cabin was built. The fill has to stay at 0 and not
    // become negative.
    calendar.advance(-1h);
    EXPECT_EQ(tent.getBarFill(), 0);
    // Now 9 minutes after building. A fill of 0.9 means that this cabin takes 10 minutes.
    calendar.advance(1h + 9min);
    EXPECT_NEAR(tent.getBarFill(), 0.9f, 0.01f);

    const Cell elsewhere = map.drawFreeCell(&tileOf(tent)).value();
    // Moving starts the load afresh: after 9 more minutes it is not complete, though 18 have
    // passed since it was built. Another 61 s bring it to 10 min 1 s.
    map.objects->moveObject(&tileOf(tent), elsewhere.i, elsewhere.j);
    frames(1);
    calendar.advance(9min);
    EXPECT_FALSE(tent.complete());
    calendar.advance(61s);
    EXPECT_TRUE(tent.complete());
}

TEST_F(DungeonTest, CabinsKeepTheirOwnLoadsOverARestartAndPayInCoinsOrMonsters) {
    open("Rootwarren1");
    build("LogCabin");
    // The first cabin gets a lead of 15 minutes. At the check it has loaded for 25 minutes and the
    // second for 10, and both are half full, so their full times are 50 and 20 minutes.
    calendar.advance(15min);
    build("TreetopHide");
    restart();
    // Passes after the restart and before the map is opened, so the loads have to be worked out
    // from stored times.
    calendar.advance(10min);
    wait(1);
    Node& objects = open("Rootwarren1").objects->node();
    auto& cabin = objects.find("LogCabin")->require<HuntCabinObject>();
    auto& hide = objects.find("TreetopHide")->require<HuntCabinObject>();
    EXPECT_NEAR(cabin.getBarFill(), 0.5f, 0.01f);
    EXPECT_NEAR(hide.getBarFill(), 0.5f, 0.01f);

    const int coins = Money::get();
    cabin.unload();
    hide.unload();
    // Together the two half loads pay 3000 coins and 3 monsters. Unloading sets the fill back to
    // 0.
    EXPECT_EQ(Money::get() - coins, 3000);
    EXPECT_EQ(*MonsterValues::collected, 3);
    EXPECT_EQ(cabin.getBarFill(), 0);
}

TEST_F(DungeonTest, TheHuntingBoxIsLitWhileItsCabinIsSelected) {
    Node& box = *open("Pinewood").node().find("HuntingBox");
    // Selecting a cabin gives the box nine sprites, and selecting nothing takes them away. The
    // five frames let the box follow the selection.
    Manager::get()->setSelect(&tileOf(build("TrapperTent")));
    frames(5);
    EXPECT_EQ(box.findAllBelow<SpriteRenderer>().size(), 9u);
    Manager::get()->setSelect(nullptr);
    frames(5);
    EXPECT_EQ(box.findAllBelow<SpriteRenderer>().size(), 0u);
}

}  // namespace
