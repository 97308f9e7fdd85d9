/*
 * Checks castles in the running game, from loading and building them to exporting them, and with
 * them the dragons at the port and the trophies outside. A test stores its keys and then calls
 * liveIn, which loads the game; after that it works on the Castles singleton and on nodes found by
 * path. A castle is built over several frames, so time has to pass between setting one and looking
 * at it. Account plays an online service that answers at once, for the test that matches trophies
 * with achievements.
 */
#include "world/Castles/Castle.h"

#include "commerce/Trophies/TrophyManager.h"
#include "core/Currencies/Money.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Possessions/CastleAttrs.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/online/OfflineBackend.h"
#include "support/Binary.h"
#include "tests/game/GameTest.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/PopUps/MsgManager.h"
#include "world/Castles/Castles.h"
#include "world/Castles/FloorButtons.h"
#include "world/Dragons/Dragon.h"
#include "world/Dragons/Dragonport.h"
#include "world/Dragons/DragonsViewManager.h"
#include "world/TileSystem/MapLayer.h"
#include "world/TileSystem/TileObject.h"

namespace {

/// A call that has already been answered.
template <class T>
Pending<T> answered(T value) {
    // The call is settled before the caller receives it, so the game has to cope with an answer
    // that is there from the start.
    Pending<T> call;
    call.settle({std::move(value)});
    return call;
}

/// A signed-in account that had the explorer's achievement before this device won anything.
class Account : public OfflineBackend {
public:
    // Keeps every report, repeats included, so a test can compare the whole list.
    std::vector<std::string> unlocked;

    bool isReachable() const override { return true; }
    std::string accountName() const override { return "Anna"; }
    Pending<std::vector<std::string>> loadAchievements() override {
        // Names a single achievement, whose trophy the save of the test does not hold. The game
        // can learn of it only from this answer.
        return answered(std::vector{std::string(Wire::achievements[1])});
    }
    Pending<> unlockAchievement(std::string_view achievement) override {
        // Builds a string from the view, so the record does not depend on the caller's text after
        // the call.
        unlocked.emplace_back(achievement);
        return answered(std::monostate{});
    }
};

class CastleTest : public GameTest {
protected:
    static constexpr int keep = 2, fortress = 5;

    // Marks the castle as owned, with castle2.a= for keep, before the save is read. ActualCastle
    // is not written here; a test that needs a certain value stores it beforehand.
    void liveIn(int castle) {
        store("castle" + std::to_string(castle) + ".a=", "1");
        store("PrivacyView", "1");
        store("update_1.7_news", "1");
        preferences.setInt("game_overhaul", 1);
        loadGame();
        wait(2);
    }

    void openEditor() {
        MenuManager::instance->goMyBoatMenu();
        wait(2);
    }

    static Castles& castles() { return *Castles::instance; }
};

TEST_F(CastleTest, EveryCastleOfTheCatalogueStandsWithItsFloors) {
    liveIn(0);
    for (const CastleValues* entry : CastleAttrs::instance->castlesAttrs) {
        // set only begins the work: the bake is unfinished right after it and has to be done three
        // frames later. Those frames also keep one castle's bake from running into the next turn
        // of the loop.
        castles().set(entry->id);
        EXPECT_FALSE(castles().bakeFinished());
        frames(3);
        EXPECT_TRUE(castles().bakeFinished()) << entry->name;
        EXPECT_EQ(std::ssize(castles().get()->floorsLayout), entry->floors) << entry->name;
    }
}

TEST_F(CastleTest, AnUnknownCastleFallsBackToAnOwnedOneWhoseCellarOnlyTheEditorShows) {
    // No castle has this id, so the game falls back to the owned one, which is fortress.
    store("ActualCastle", "99");
    liveIn(fortress);
    ASSERT_EQ(castles().actualCastle[0], fortress);
    // The front of floorsLayout is the lowest floor. The reference is kept while the editor opens,
    // so this very node has to become active.
    const Node& cellar = castles().get()->floors.front()->node();
    EXPECT_FALSE(cellar.isActiveInTree());
    openEditor();
    EXPECT_TRUE(cellar.isActiveInTree());
    std::vector<std::string> labels;
    for (const FloorButton* button : stage().findAll<FloorButton>())
        labels.push_back(button->text->text);
    // The buttons are found from the top floor down, with the two cellars last.
    EXPECT_THAT(labels, testing::ElementsAre("3rd floor", "2nd floor", "1st floor", "0A", "0B"));
}

TEST_F(CastleTest, AnExportCarriesFloorsThatWereNeverOpenedAndAnImportLeavesTheSaveAlone) {
    store("Keep2Furniture.n=", "1");
    store("Keep2Furniture,0.name=", "StumpStool");
    liveIn(keep);
    BinaryWriter file;
    // Written before any floor is opened, so the stool has to get into the file from the stored
    // furniture.
    castles().toBinary(file);
    // Empties the stored furniture, so a stool seen after the import can only come from the file.
    // Castle 0 then becomes the one to return to.
    SecurePrefs::instance->set("Keep2Furniture.n=", 0);
    castles().set(0);

    // Twenty bytes end in the middle of the file. The import has to throw, and still leave a
    // castle standing and the preferences in normal mode.
    BinaryReader cut(std::string_view(file.bytes()).substr(0, 20));
    EXPECT_THROW(castles().fromBinary(cut), BinaryError);
    EXPECT_TRUE(castles().get() && SecurePrefs::instance->isNormalMode());

    BinaryReader whole(file.bytes());
    castles().fromBinary(whole);
    openEditor();
    castles().get()->setFloor(1);
    frames(2);
    EXPECT_TRUE(castles().get()->node().find("Floors/Chamber/Room/Objects/StumpStool"));
    // Ends the look at the imported castle before quitting. The save then still names castle 0 and
    // a furniture count of 0, although a keep with a stool was on show.
    castles().returnOriginalCastle();
    quit();
    EXPECT_EQ(stored("ActualCastle"), "0");
    EXPECT_EQ(stored("Keep2Furniture.n="), "0");
}

TEST_F(CastleTest, AMarkerTakesItsCastlesSizeAndNeedsFreeGround) {
    liveIn(keep);
    openEditor();
    auto& layer = castles().get()->floors.front()->node().find("Room/Objects")->require<MapLayer>();
    // Both attempts aim at the same cell. The first marker takes up the ground, so the second is
    // refused and a single view is found below.
    for (int attempt = 0; attempt < 2; ++attempt)
        castles().placeOnMap(layer, 2, 2, 0);
    const auto views = stage().findAll<CastleRender>();
    ASSERT_EQ(views.size(), 1u);
    // Checked with ASSERT because the next line reads the bounds through bakeData.
    ASSERT_TRUE(views[0]->bakeData);
    EXPECT_EQ(views[0]->node().scale(), views[0]->bakeData->bounds.size());
}

TEST_F(CastleTest, ThePortHoldsSixDragonsWhoAllRoamAndStayInside) {
    // Seven are owned and the port takes six, so the seventh add is refused with the pets_limit
    // message and one dragon stays in the items, 7 - 6 = 1. The stool stored among the port's
    // dragons is there for load, which has to pass over it.
    store("itemsDragonScorch.c=", "7");
    store("dragonKeep.n=", "1");
    store("dragonKeep0.name=", "StumpStool");
    liveIn(keep);
    DragonSelectItem row;
    row.name = "DragonScorch";
    for (int attempt = 0; attempt < 7; ++attempt)
        row.add();
    EXPECT_EQ(ItemsAttrs::get("DragonScorch")->count, 1);
    EXPECT_EQ(MsgManager::instance->text->text, TextLang::get("pets_limit"));
    // Leaves the port without a dragon, so the loop below can place the full number again.
    castles().getDragonport()->load();
    EXPECT_FALSE(castles().get()->anyDragon()) << "a stool is no dragon";

    for (int count = 0; count < Dragonport::mostDragons; ++count)
        castles().getDragonport()->place("DragonScorch");
    const auto dragons = stage().findAll<Dragon>();
    const Vec2 middle = castles().getDragonport()->node().parent()->worldPosition();
    std::map<const Dragon*, Rect> roamed;
    // 1200 steps of 0.1 s make two minutes of roaming, sampled at each step.
    for (int step = 0; step < 1200; ++step) {
        wait(0.1f);
        for (const Dragon* dragon : dragons) {
            // Taken relative to the node that holds the port and turned into cells, so the box
            // does not depend on where the castle stands in the world.
            const Vec2 cell = TileSize::getIsoPos(dragon->node().worldPosition() - middle);
            // The first sample makes a box of no size at the dragon's cell. On later steps
            // try_emplace returns the box already there, which then grows to include the new cell.
            Rect& box = roamed.try_emplace(dragon, Rect{cell, cell}).first->second;
            box = box.including(cell);
        }
    }
    ASSERT_EQ(roamed.size(), 6u);
    const Rect rail = Rect::around({0, 0}, Vec2(3.3f));
    for (const auto& [dragon, box] : roamed) {
        // Clipping changes a box only where it sticks out, so an equal result means that no sample
        // lay beyond the rail. The shorter side has to exceed 1 as well, so a dragon that moved
        // along one axis alone would fail.
        EXPECT_EQ(box.clippedTo(rail), box);
        EXPECT_GT(std::min(box.width(), box.height()), 1);
    }
}

TEST_F(CastleTest, TheBuildingItsShelfTheTrophiesAndThePortAreDrawnInTurn) {
    liveIn(keep);
    castles().getDragonport()->place("DragonScorch");
    Node& outside = *castles().get()->node().find("Outside");
    // Collects the sorting orders below a node and checks the layer on the way, because orders
    // from different layers would not tell which sprite is drawn first.
    const auto orders = [](const Node& below) {
        std::vector<int> found;
        for (const SpriteRenderer* sprite : below.findAllBelow<SpriteRenderer>(Search::All)) {
            EXPECT_EQ(sprite->sortingLayer, SortingLayer::Objects) << sprite->node().path();
            found.push_back(sprite->sortingOrder);
        }
        return found;
    };
    const int building = outside.find("Building")->require<SpriteRenderer>().sortingOrder;
    const int shelf = outside.find("Shelf")->require<SpriteRenderer>().sortingOrder;
    const auto trophies = orders(at("World/Home/Trophies"));
    const auto port = orders(*outside.find("Port"));
    // std::ranges::min and max need a range that is not empty. The port must have at least two
    // sprites, so that more than one order is compared.
    ASSERT_FALSE(trophies.empty() || port.size() < 2);
    EXPECT_LT(building, shelf);
    EXPECT_LT(shelf, std::ranges::min(trophies));
    // The highest order of the trophies lies below the lowest of the port, so no sprite of one
    // group comes between those of the other.
    EXPECT_LT(std::ranges::max(trophies), std::ranges::min(port));
}

TEST_F(CastleTest, TheShelfStandsOnlyOnceThereIsATrophyForIt) {
    liveIn(0);
    const auto& shelf = castles().get()->node().find("Outside/Shelf")->require<SpriteRenderer>();
    wait(1);
    EXPECT_FALSE(shelf.isEnabled());
    // Won while the castle already stands, so the shelf has to appear without the castle being
    // loaded again.
    TrophyManager::unlock(5);
    wait(1);
    EXPECT_TRUE(shelf.isEnabled());
}

TEST_F(CastleTest, TrophiesAreWonOnceAtHomeAndPresentedInTurn) {
    // Exactly a million is not enough for Millionaire; the coin added below makes it 1000001. The
    // three stored trophies let that win bring Trophy Collector with it.
    store("money", "1000000");
    for (const char* feat : {"Trophy1", "Trophy2", "Trophy3"})
        store(feat, "1");
    liveIn(0);
    TrophyManager& trophies = *TrophyManager::t;
    const auto& model = at("World/Home/Trophies/Millionaire").require<SpriteRenderer>();
    EXPECT_FALSE(TrophyManager::isActive(TrophyManager::Millionaire) || model.isEnabled());

    Money::add(1);
    // With viewUser set the player is on a visit, and the trophy is held back although the money
    // is there. It is won within a second of coming home.
    MultiplayerSocial::instance->viewUser.emplace();
    wait(1);
    EXPECT_FALSE(TrophyManager::isActive(TrophyManager::Millionaire));
    MultiplayerSocial::instance->viewUser.reset();
    wait(1);
    EXPECT_TRUE(model.isEnabled());

    TrophyManager::unlock(5);
    TrophyManager::unlock(5);
    // The titles wait in the order in which they were won, and hide moves on to the next. Trophy
    // Collector comes before trophy 5 because Millionaire brought it along earlier.
    for (const char* title : {"Millionaire", "Trophy Collector", "Uprooter of Kings"}) {
        EXPECT_EQ(trophies.text->text, title);
        trophies.hide();
    }
    restart();
    wait(2);
    // The trophy is kept over the restart, but it is not presented a second time.
    EXPECT_TRUE(TrophyManager::isActive(5));
    EXPECT_FALSE(TrophyManager::t->trophyScreen->isActive());
}

TEST_F(CastleTest, TrophiesAndTheAccountsAchievementsFollowEachOther) {
    // Made before the game loads, so that its achievements can be asked for during loading, and
    // kept to the end, where its list is read.
    Account account;
    store("Trophy0", "1");
    store("Trophy5", "1");
    liveIn(0);
    wait(1);

    // Won quietly, and reported with the one won here; a boss's trophy has no achievement.
    EXPECT_TRUE(TrophyManager::isActive(TrophyManager::Explorer));
    EXPECT_FALSE(TrophyManager::t->trophyScreen->isActive());
    EXPECT_THAT(account.unlocked, testing::UnorderedElementsAre(Wire::achievements[0], Wire::achievements[1]));
}

}  // namespace
