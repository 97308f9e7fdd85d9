/*
 * Plays through the map areas: which monsters live where, how baits, chests and the merchant
 * behave, and whether a finger can reach what appears. The fixture loads the game and opens
 * Pinewood, and tests move on with open(), which waits out the change of area. Objects are looked
 * up afresh from the current map, since they come and go as time passes. Two clocks are moved
 * separately: wait() and frames() run the game, while calendar.advance() skips time for baits and
 * the merchant's cooldown. Two tests at the end need no area and check a daily sound and the
 * clock's arithmetic.
 */
#include "commerce/Merchant/MerchantManager.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "core/Items/BaitValues.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Progress/TimeSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Interface.h"
#include "online/Account/MultiplayerSocial.h"
#include "tests/game/GameTest.h"
#include "ui/Localisation/TextLangUI.h"
#include "ui/Map/DayNightHud.h"
#include "ui/Map/MapScreen.h"
#include "ui/Navigation/MenuManager.h"
#include "world/Camera/MainCamera.h"
#include "world/Editor/Manager.h"
#include "world/Maps/BaitManager.h"
#include "world/Maps/Container.h"
#include "world/Maps/Map.h"
#include "world/Maps/Maps.h"
#include "world/Maps/MonsterJump.h"
#include "world/Maps/MonsterMap.h"
#include "world/Maps/TapObjects.h"
#include "world/Scenery/AmbientSounds.h"
#include "world/Scenery/Clouds.h"
#include "world/Scenery/Sway.h"
#include "world/TileSystem/SimpleMapLayer.h"

#include <set>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class AreaTest : public GameTest {
protected:
    // Two sample cells for asking who lives where: sea is water, and outside counts as land.
    static constexpr Cell sea{0, 0}, outside{-1, -1};

    AreaTest() {
        // Both values must be in the store before loadGame() reads it.
        store("PrivacyView", "1");
        store("itemsBaitRare.c=", "1");
        loadGame();
        wait(1);
        open("Pinewood");
    }

    void open(const std::string& name) {
        MenuManager::instance->goMapMenu(name);
        wait(1.5f);
    }

    // Needs an open area, as getMap() gives nothing in a place without a map. The pointers own
    // nothing and go stale when their objects leave, so take a new list after waiting.
    template <class T>
    static std::vector<T*> onTheMap() {
        return Maps::getMap()->node().findAllBelow<T>();
    }

    /// A tap on its body is its own: no signpost in front of it takes the tap, and no button covers it.
    static void expectTapsToBeFor(const Node& object) {
        const auto& circle = object.require<CircleCollider>();
        // Half a radius from the circle's centre, so the point is inside the circle without being
        // its exact middle.
        const Vec2 body = object.worldPosition() + circle.offset + Vec2(0, circle.radius / 2);
        const Collider* front = Collider::at(body, {Layer::Click});
        EXPECT_TRUE(front == &circle) << "taken by " << (front ? front->node().name : "nothing");
        // The same point is tried a second time on the interface, which lies over the world. The
        // hit must be the Manager's own node; any other means a control would swallow the tap.
        const Node* control = Interface::current().hitTest(Camera::main()->worldToScreen(body));
        EXPECT_TRUE(control == &Manager::get()->node()) << "covered by " << (control ? control->name : "nothing");
    }

    // Estimates a probability from 4000 draws. For a chance near 0.57 the standard error is about
    // 0.008, so a tolerance of 0.03 leaves almost four of them, and chance alone rarely fails a
    // test.
    static float shareOfDraws(const std::string& name) {
        constexpr int draws = 4000;
        int hits = 0;
        for (int draw = 0; draw < draws; ++draw)
            hits += MonsterMap::selectMonster(outside.i, outside.j) == name;
        return static_cast<float>(hits) / draws;
    }
};

TEST_F(AreaTest, WhileTheTutorialWaitsForAMonsterEachSpringsUpWhereAFingerCanReachIt) {
    const auto& steps = TutorialManager::t->steps;
    // Looks the step up by name, so the test does not depend on its position. The name must exist:
    // otherwise the index would be one past the last step.
    TutorialManager::StartTutorial(static_cast<int>(std::ranges::find(steps, "Monster", &Step::name) - steps.begin()));
    const Camera& camera = MainCamera::get()->node().require<Camera>();
    const auto before = onTheMap<MonsterJump>();
    // Monsters that were there before the step began are marked as seen, since they did not spring
    // up for the tutorial. The pointers serve only to tell monsters apart.
    std::set<const MonsterJump*> seen(before.begin(), before.end());
    const std::size_t earlier = seen.size();
    for (int look = 0; look < 40; ++look) {
        wait(0.5f);
        const Rect open = at("Ui/Tutorial/Opening").worldRect();
        for (const MonsterJump* monster : onTheMap<MonsterJump>()) {
            // insert() reports true at the first sighting alone, so each monster is checked within
            // half a second of appearing and not again after it has moved on.
            if (seen.insert(monster).second) {
                EXPECT_TRUE(open.contains(camera.worldToScreen(monster->node().worldPosition())));
            }
        }
    }
    // Without a minimum, the test would pass if no monster came at all.
    EXPECT_GE(seen.size() - earlier, 4u);
}

TEST_F(AreaTest, MonstersLiveByWaterAndHour) {
    const auto natives = [](Cell cell) {
        auto names = MonsterMap::getMonsters(cell.i, cell.j);
        // Legends are left out, so the lists below hold just the ordinary residents.
        std::erase_if(names, [](const std::string& name) { return MonsterAttrs::get(name)->isLend(); });
        return names;
    };
    EXPECT_THAT(natives(outside), ElementsAre("Conehog", "Nutsquire", "Zapstag", "Dawnhart"));
    EXPECT_THAT(natives(sea), ElementsAre("Brollyhop", "Damlout"));
    // The first two lists hold by day. At night Snoozecap and Hootmoon replace Nutsquire and
    // Dawnhart on land, and Damlout leaves the water.
    TimeSystem::setToNight();
    EXPECT_THAT(natives(outside), ElementsAre("Conehog", "Snoozecap", "Zapstag", "Hootmoon"));
    EXPECT_THAT(natives(sea), ElementsAre("Brollyhop"));

    // Relies on the night set above, when Brollyhop is the sea's one ordinary resident. With the
    // chance of the first rarity at zero nobody is left to draw, and the answer is an empty name.
    MonsterAttrs::instance->monsterRarityAttrs.front().prob = 0;
    EXPECT_EQ(MonsterMap::selectMonster(sea.i, sea.j), "") << "a legend is never met for want of others";

    // A place without a map: asking for its monsters gives an empty list and does not fail.
    open("Atlantis");
    EXPECT_FALSE(Maps::getMap());
    EXPECT_THAT(natives(sea), ElementsAre());
}

TEST_F(AreaTest, ABaitFavoursItsRarityUntilItRunsOutOnAnyScreen) {
    EXPECT_NEAR(shareOfDraws("Zapstag"), 30.f / 240, 0.03f);
    BaitManager::use("BaitRare");
    // The bait adds 250 to the weight of Zapstag and so to the total: 30 of 240, or 0.125, becomes
    // 280 of 490, about 0.57.
    EXPECT_NEAR(shareOfDraws("Zapstag"), 280.f / 490, 0.03f);

    // With a bait already working, a second one is refused but a potion of luck is not. By day the
    // potion for night can be used and the one for day cannot.
    const std::pair<const char*, bool> usable[] = {
        {"BaitMyth", false}, {"LuckPotion", true}, {"DayPotion", false}, {"NightPotion", true}, {"PineCot", false}};
    for (const auto& [item, expected] : usable)
        EXPECT_EQ(BaitManager::canUse(item), expected) << item;

    MenuManager::instance->goShopMenu();
    wait(1.5f);
    // Still working after 290 seconds and over after 300, with the shop open all the while: the
    // bait runs by the calendar, not by the map.
    calendar.advance(290s);
    EXPECT_TRUE(BaitManager::inUse(BaitValues::baitGroup));
    calendar.advance(10s);
    EXPECT_TRUE(BaitManager::canUse("BaitMyth"));
}

TEST_F(AreaTest, EveryRegionSendsMonstersIntoViewOnLandAndInWater) {
    for (const char* region :
         {"Pinewood", "OrcShore", "MoralsMine", "FrostLand", "AshIsland", "CursedTower", "DragonShire"}) {
        SCOPED_TRACE(region);
        open(region);
        // Made anew for each region, so each one has to show both land and water by itself; a size
        // of 2 means both true and false were seen.
        std::set<bool> habitats;
        for (int second = 0; second < 15; ++second) {
            wait(1);
            for (const MonsterJump* monster : onTheMap<MonsterJump>()) {
                const auto& tile = monster->node().require<TileObject>();
                // A cell that the water map accepts is water, and the monster found there must be
                // an aquatic one.
                const bool inWater = MonsterMap::f->waterMap->canPlace(tile.i, tile.j);
                EXPECT_EQ(MonsterAttrs::get(monster->monsterName)->aquatic, inWater);
                EXPECT_TRUE(MainCamera::insideCamera(tile.map->tileMap().cellCentre(tile.i, tile.j)));
                expectTapsToBeFor(monster->node());
                habitats.insert(inWater);
            }
        }
        EXPECT_EQ(habitats.size(), 2u);
        // After fifteen seconds of arrivals, no more than four may remain.
        EXPECT_LE(onTheMap<MonsterJump>().size(), 4u) << "they leave again";
    }
    MenuManager::instance->goMainMenu();
    wait(1.5f);
    // Searching hidden nodes too shows that the map is gone and not just switched off.
    EXPECT_FALSE(stage().find<Map>(Search::All));
    EXPECT_EQ(Camera::main()->view().centre(), Vec2(0));
}

TEST_F(AreaTest, ADueChestGoesToTheNextAreaAloneAndAVisitWastesIt) {
    const auto chestsOnOpening = [&] {
        open("Pinewood");
        return onTheMap<Container>().size();
    };
    // Openings take 1.5 seconds each, well short of this delay, so no further chest falls due
    // between two of them.
    ContainerManager::c->spawnDelay = 10;
    EXPECT_EQ(chestsOnOpening(), 0u);
    wait(10);
    EXPECT_EQ(chestsOnOpening(), 1u);
    // The chest was spent on the opening before, whether or not it was collected.
    EXPECT_EQ(chestsOnOpening(), 0u);

    wait(10);
    MultiplayerSocial::instance->viewUser.emplace();
    EXPECT_EQ(chestsOnOpening(), 0u);
    MultiplayerSocial::instance->viewUser.reset();
    // The chest that fell due was used up by the visit, so the player's own area does not get it
    // afterwards.
    EXPECT_EQ(chestsOnOpening(), 0u);
}

TEST_F(AreaTest, ChestsAndTheMerchantStandWhereATapIsTheirs) {
    // With no delay a chest is due at each opening, which gives 21 placements over the three
    // rounds of seven regions.
    ContainerManager::c->spawnDelay = 0;
    for (int opening = 0; opening < 3; ++opening) {
        for (const char* region :
             {"Pinewood", "OrcShore", "MoralsMine", "FrostLand", "AshIsland", "CursedTower", "DragonShire"}) {
            SCOPED_TRACE(region);
            // Leaving an area sends the merchant away for a while.
            MenuManager::instance->goMainMenu();
            wait(1.5f);
            // Goes one minute beyond the cooldown, and the frame after it lets the game notice
            // before the area opens.
            calendar.advance(MerchantManager::instance->cooldownMinutes * 1min + 1min);
            frames(1);
            open(region);
            const auto chests = onTheMap<Container>();
            const auto merchants = onTheMap<Merchant>();
            // These stop the test when the count is wrong, because the first element is read
            // below.
            ASSERT_EQ(chests.size(), 1u);
            ASSERT_EQ(merchants.size(), 1u);
            expectTapsToBeFor(chests[0]->node());
            expectTapsToBeFor(merchants[0]->node());
        }
    }
}

TEST_F(AreaTest, ADialogKeepsTheControlsAwayUntilItEnds) {
    MapScreen::instance->selectBaits();
    frames(1);
    EXPECT_TRUE(MapScreen::instance->baitsView->isActive());
    MapScreen::hideButtons();
    frames(2);
    // Fails if either of the two is still showing: opening the dialog closes the baits' view as
    // well as the buttons.
    EXPECT_FALSE(MapScreen::instance->baitsView->isActive() || MapScreen::instance->buttons->isActive());
    MapScreen::showButtons();
    frames(1);
    EXPECT_TRUE(MapScreen::instance->buttons->isActive());
}

TEST_F(AreaTest, AfterAnHourCloudsHaveNotPiledUpAndTreesSwayAsGently) {
    // Sixty seconds at sixty times the speed make one hour of game time. The scale goes back to 1
    // afterwards, or each frame below would cover sixty times its length.
    stage().time.scale = 60;
    wait(60);
    stage().time.scale = 1;
    EXPECT_THAT(onTheMap<Cloud>().size(), testing::AllOf(testing::Gt(0u), testing::Lt(15u)));

    const Wind& wind = *onTheMap<Wind>().front();
    // The furthest a tree may turn in one frame: a speed built from the wind's own strength and
    // frequency, times the length of a frame. Sway that grew wilder as the clock ran on would
    // break this bound.
    const float briskestStep = 1.5f * wind.intensity * 22.5f * wind.frequency * frameSeconds;
    for (int frame = 0; frame < 300; ++frame) {
        const float before = wind.node().rotation();
        frames(1);
        ASSERT_NEAR(wind.node().rotation(), before, briskestStep);
    }
}

TEST_F(AreaTest, TheSignpostsSpeakThePlayersLanguageAndLeadToTheWorldMap) {
    const auto boards = [] {
        // A set, so two signs with the same picture count as one name. That is why the number of
        // signs is checked separately.
        std::set<std::string> sprites;
        for (const ImageLang* sign : onTheMap<ImageLang>())
            sprites.insert(sign->node().require<SpriteRenderer>().sprite->name);
        return sprites;
    };
    EXPECT_THAT(boards(), ElementsAre("props/pinewood/signpost-en"));
    ASSERT_EQ(onTheMap<ImageLang>().size(), 2u);
    {
        ErrorList ignored;
        // The signs are rebuilt by leaving Pinewood and coming back, and the Localisation must
        // outlive both openings.
        const Localisation portuguese(content, "pt", ignored);
        open("OrcShore");
        open("Pinewood");
        EXPECT_THAT(boards(), ElementsAre("props/pinewood/signpost-pt"));
    }
    // Sends the click from the signpost's own node, as a tap on it would.
    onTheMap<MapButton>().front()->node().sendUpward("OnClick");
    wait(1);
    EXPECT_TRUE(MenuManager::instance->worldMenu->isActive());
}

TEST_F(GameTest, ADailySoundPlaysOnceADay) {
    load("- {name: Rooster, AudioSource: {sound: ambient/rooster}, SoundEvent: {time: 7}}");
    auto& sound = at("Rooster").require<AudioSource>();
    TimeSystem::t->speed = 6;
    int crows = 0;
    while (TimeSystem::getDay() < 2) {
        frames(1);
        crows += sound.isPlaying();
        // Stopping the sound at once makes each start count for one frame; a sound left playing
        // would be counted again and again.
        sound.stop();
    }
    // The loop ends when day 2 begins, by which time the hour of 7 has come round twice.
    EXPECT_EQ(crows, 2);
}

TEST(Clock, WindowsMayCrossMidnightAndHoursRunToTwelve) {
    // In a window from 22 to 4 the hours 23 and 3 are inside, while both ends, 22 and 4, are
    // outside.
    const std::pair<float, bool> lateWindow[] = {{23, true}, {3, true}, {22, false}, {4, false}, {12, false}};
    for (const auto& [hour, isOpen] : lateWindow)
        EXPECT_EQ(isBetweenHours(hour, 22, 4), isOpen) << hour;
    // Equal ends make an empty window, not a whole day.
    EXPECT_FALSE(isBetweenHours(3, 5, 5));

    // Times are fractions of a day: 0.25 of 24 hours is 6. The hour is cut, not rounded, so 0.999
    // gives 23.976 and reads 11pm, or 23:00 in the long form. Midnight and noon read as 12, not 0.
    const std::pair<float, const char*> hours[] = {{0, "12am"}, {0.25f, "6am"}, {0.5f, "12pm"}, {0.999f, "11pm"}};
    for (const auto& [fraction, text] : hours)
        EXPECT_EQ(hourText(fraction, true), text);
    EXPECT_EQ(hourText(0, false), "0:00");
    EXPECT_EQ(hourText(0.999f, false), "23:00");
}

}  // namespace
