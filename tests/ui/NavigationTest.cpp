/*
 * Drives the menus through MenuManager and the back key, then reads the scene to see which menu is
 * open and which music plays. The fixture loads the game and lets it settle before each test, and
 * its helpers wait after each step, so the checks see the state after a transition and not the
 * middle of one. openMenus() and tunes() join the names of whatever is active, so comparing with a
 * single name also proves that nothing else is open or playing. Locations are strings of menu, tab
 * and scroll, such as "2,7,0.71".
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "tests/game/GameTest.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Navigation/BackButton.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/Navigation/SwapMenu.h"
#include "ui/PopUps/MsgGoManager.h"
#include "ui/Sound/ScreenState.h"
#include "ui/Sound/SoundFade.h"
#include "ui/Sound/Sounds.h"
#include "world/Camera/MainCamera.h"

namespace {

class NavigationTest : public GameTest {
protected:
    NavigationTest() {
        // Stored ahead of loadGame(), so that the value is already there when the game loads.
        store("PrivacyView", "1");
        loadGame();
        wait(1);
    }

    void goDirect(const std::string& location) {
        MenuManager::instance->goDirect(location);
        wait(1);
    }

    void pressBack() {
        Input::current().keyDown(Key::Back);
        Input::current().keyUp(Key::Back);
        wait(1);
    }

    /// The names of the active menus, run together.
    std::string openMenus() {
        std::string names;
        for (const auto& menu : at("Ui/Menus").children())
            names += menu->isActive() ? menu->name : "";
        return names;
    }

    /// Likewise for the music, once every fade is over.
    std::string tunes() {
        wait(2);
        std::string names;
        for (const auto& tune : at("Sounds/Music").children())
            names += tune->require<AudioSource>().isPlaying() ? tune->name : "";
        return names;
    }
};

TEST_F(NavigationTest, LocationsLeadToTheirMenusAndBadOnesNowhere) {
    // The order matters. "2,x,1" and "2,7" expect Options because the case before them left
    // Options open: a malformed location changes nothing, though 2 is the shop. A tab out of
    // range, as in "2,99,1", still opens the shop.
    const std::pair<const char*, const char*> cases[] = {
        {"1,0,0", "Castle"}, {"4,0,0", "World"}, {"5,0,0", "Options"}, {"6,0,0", "Options"},  {"2,x,1", "Options"},
        {"2,7", "Options"},  {"2,99,1", "Shop"}, {"0,7,0.5", "Main"},  {"3,1,1", "Monsters"},
    };
    for (const auto& [location, menu] : cases) {
        goDirect(location);
        EXPECT_EQ(openMenus(), menu) << location;
    }
    // The last case was "3,1,1", so tab 1 of the monsters' menu must be the one selected.
    EXPECT_EQ(MenuManager::instance->monsterSwap->current()->name, "Weapons");
}

TEST_F(NavigationTest, ALocationsTabAndScrollHoldForOneOpening) {
    SwapMenu& shop = *MenuManager::instance->shopSwap;
    auto& treasury = shop.menus[7]->require<ScrollView>();
    // Content this tall leaves the page something to scroll, without which a position of 0.71
    // could not be told from any other.
    treasury.content->addChild("Filler").setSize({100, 2000});

    goDirect("2,7,0.71");
    EXPECT_EQ(shop.current()->name, "Treasury");
    // Selecting the tab that is already open must not throw away the scroll the location asked
    // for.
    shop.set(7);
    frames(2);
    EXPECT_NEAR(treasury.verticalPosition(), 0.71f, 0.01f);

    // Zero is a position like any other and has to replace the 0.71 of the previous opening.
    goDirect("2,7,0");
    EXPECT_NEAR(treasury.verticalPosition(), 0, 0.01f);

    // An opening without a location starts on the first tab again, not on the one the last
    // location chose.
    MenuManager::instance->goShopMenu();
    wait(1);
    EXPECT_EQ(shop.current()->name, "Castles");
}

TEST_F(NavigationTest, TheMonstersMenuGivesEachHintOnceFromItsRankAndItsButtonLeadsThere) {
    // Each opening of the menu rolls for a hint, so forty openings all but surely see every hint that is due.
    const auto hintsOverOpenings = [&] {
        // A hint is hidden as soon as it is noted, or the next opening would count it again. Going
        // to "0,0,0" closes the menu, so each pass is a fresh opening.
        std::vector<std::string> hints;
        for (int opening = 0; opening < 40; ++opening) {
            goDirect("3,0,1");
            if (MsgGoManager::m->screen->isActive()) {
                hints.push_back(MsgGoManager::m->text->text);
                MsgGoManager::m->hide();
            }
            goDirect("0,0,0");
        }
        return hints;
    };
    const std::string baits = TextLang::get("monster_menu_hint");
    const std::string powerUps = TextLang::get("monster_menu_hint2");

    // The rank is written between quit() and restart(), so the next run starts with it.
    quit();
    store("rank", "4");
    restart();
    wait(1);
    EXPECT_EQ(hintsOverOpenings(), std::vector{baits});

    quit();
    store("rank", "5");
    restart();
    wait(1);
    // One element means one showing in forty openings. The baits' hint, given at rank 4, is also
    // absent, so what has been shown is remembered over the restart.
    EXPECT_EQ(hintsOverOpenings(), std::vector{powerUps});
    EXPECT_EQ(stored("MonstersMenuHint"), "1");
    EXPECT_EQ(stored("MonstersMenuHint2"), "1");

    // The baits' hint points a little way down the supplies.
    goDirect("2,0,1");
    // The numbers are menu, tab and scroll, as in the location "3,2,0.71"; go() has to follow them
    // and close the message.
    MsgGoManager::show(baits, 3, 2, 0.71f);
    MsgGoManager::m->go();
    wait(1);
    EXPECT_EQ(openMenus(), "Monsters");
    EXPECT_EQ(MenuManager::instance->monsterSwap->current()->name, "Supplies");
    EXPECT_FALSE(MsgGoManager::m->screen->isActive());
}

TEST_F(NavigationTest, ATransitionCutShortAtAnyMomentLeavesOneMenu) {
    // Cuts in after 0, 3, 6 and so on up to 42 frames, fifteen moments in all, so the second
    // request lands at different stages of the first transition.
    for (int delay = 0; delay < 45; delay += 3) {
        MenuManager::instance->goShopMenu();
        frames(delay);
        goDirect("5,0,0");
        EXPECT_EQ(openMenus(), "Options") << delay;
        EXPECT_FALSE(at("Ui/Transition").isActive());
    }
    EXPECT_EQ(tunes(), "Menu");
}

TEST_F(NavigationTest, TheBackKeyEndsAConversationBeforeItPressesAButton) {
    // Stands in for a conversation: ending it hides its node, which the test can observe.
    struct Chat : Component, BackDialog {
        void end() override { node().hide(); }
    };
    Node& chat = at("Ui").addChild("Chat");
    chat.add<BackHide>();
    chat.add<Chat>();
    goDirect("2,0,1");
    pressBack();
    EXPECT_FALSE(chat.isActive());
    EXPECT_EQ(openMenus(), "Shop");

    Node& take = at("Ui").addChild("ButtonTake");
    // Clicking this button fails the test. While it is visible a back press must neither click it
    // nor leave the shop; once it is hidden, the same key leads to the main menu.
    take.add<Button>().onClick.add([] { ADD_FAILURE() << "the prize was taken"; });
    take.add<BackButton>();
    pressBack();
    EXPECT_EQ(openMenus(), "Shop");
    take.hide();
    pressBack();
    EXPECT_EQ(openMenus(), "Main");
}

TEST_F(NavigationTest, TheCastleDetailsShowALiveViewOfTheCastle) {
    // Moves the camera off the origin, so that the two views cannot agree merely by both standing
    // at their starting place.
    MainCamera::teleport({1.5f, -0.5f});
    at("Ui/Screens/CastleDetails/Dialog").show();
    frames(2);
    const Camera& lens = at("World/Camera/Lens").require<Camera>();
    EXPECT_EQ(lens.view(), at("World/Camera").require<Camera>().view());
    // Checked first because a missing target would equal a picture without a texture, and the last
    // comparison would pass for nothing.
    ASSERT_TRUE(lens.target);
    EXPECT_EQ(at("Ui/Screens/CastleDetails/Dialog/Stage/Yours/View").require<RawImage>().texture, lens.target);
}

TEST_F(NavigationTest, OnlyTheHighestLevelOfMusicPlays) {
    EXPECT_EQ(tunes(), "Menu");
    ScreenState::setMusic(at("Sounds/Music/Castle").get<SoundFade>(), ScreenState::BattleMusic);
    // Fades have to finish even with game time stopped, since tunes() still expects a single
    // track.
    stage().time.scale = 0;
    EXPECT_EQ(tunes(), "Castle");
    goDirect("2,0,1");
    EXPECT_EQ(tunes(), "Castle");
    // Releasing the battle level reveals the shop's music, chosen while it was covered, and not
    // the menu's from before.
    ScreenState::resetMusic(ScreenState::BattleMusic);
    EXPECT_EQ(tunes(), "Shop");
}

TEST_F(NavigationTest, MusicStaysOffOverARestart) {
    Sounds::setMusic(false);
    EXPECT_THAT(cloud.analytics, testing::Contains("Music item_name=off quantity=1"));
    restart();
    frames(1);
    EXPECT_EQ(Mixer::current().musicDecibels, Mixer::silentDecibels);
}

}  // namespace
