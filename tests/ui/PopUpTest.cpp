/*
 * Checks how pop-ups share one screen: requests made together wait their turn in ScreenPriority,
 * and closing one brings up the next. The tests queue several requests through the managers'
 * static show() functions, close or answer them through the instances, and compare what is showing
 * after each step. Callbacks write into a list on the fixture, so their order can be compared as
 * well. The rest covers what a reward looks and sounds like, and when the player is asked for a
 * rating.
 */
#include "core/Missions/MissionRewardAttr.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Text.h"
#include "tests/game/GameTest.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/Options/ReviewManager.h"
#include "ui/PopUps/AskManager.h"
#include "ui/PopUps/BoughtItemScreen.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/PopUps/Reward.h"
#include "ui/PopUps/RewardScreen.h"
#include "ui/PopUps/ScreenPriority.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PopUpTest : public GameTest {
protected:
    PopUpTest() {
        store("PrivacyView", "1");
        loadGame();
        wait(1);
    }

    // Makes a callback that appends its own copy of the text to calls. It holds a pointer to the
    // fixture, so it must not run after the test that made it.
    std::function<void()> note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    /// The message on the screen, or "none".
    static std::string message() {
        return MsgManager::instance->screen->isActive() ? MsgManager::instance->text->text : "none";
    }

    // What the callbacks recorded, in the order they ran.
    std::vector<std::string> calls;
};

// All four requests are made before the first is closed, so a text or callback kept in one shared
// place would be overwritten by the later ones.
TEST_F(PopUpTest, EachRequestKeepsItsOwnTextAndCallback) {
    MsgManager::show("first", note("first closed"));
    MsgManager::show("second", note("second closed"));
    AskManager::show("third", [this](bool yes) { calls.push_back(yes ? "third yes" : "third no"); });
    AskManager::show("fourth", [this](bool yes) { calls.push_back(yes ? "fourth yes" : "fourth no"); });
    EXPECT_EQ(message(), "first");

    MsgManager::instance->hide();
    EXPECT_EQ(message(), "second");
    // The question is next in line but must not show beside the second message.
    EXPECT_FALSE(AskManager::instance->screen->isActive());
    MsgManager::instance->hide();
    AskManager::instance->no();
    EXPECT_EQ(AskManager::instance->text->text, "fourth");
    AskManager::instance->yes();
    EXPECT_THAT(calls, ElementsAre("first closed", "second closed", "third no", "fourth yes"));
    // Back to 0 once the last request is answered: nothing holds the screen any more.
    EXPECT_EQ(ScreenPriority::instance->maxPriority(), 0);
}

TEST_F(PopUpTest, AChangeOfMenuDropsOnlyTheMessageThatIsShowing) {
    MsgManager::show("dropped", note("dropped"));
    RewardScreen::show({.value = 5});
    MsgManager::show("patient");
    // The message in front goes with the change of menu and the reward behind it takes the screen,
    // which is why message() gives "none". "patient" was still waiting, so it survives both
    // changes.
    MenuManager::instance->goShopMenu();
    MenuManager::instance->goMainMenu();
    EXPECT_EQ(message(), "none");
    RewardScreen::instance->hide();
    EXPECT_EQ(message(), "patient");
    // A dropped message was not closed by the player, so its callback does not run.
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(PopUpTest, AHigherPriorityCutsInAndLetsNothingLowerThrough) {
    ScreenPriority& queue = *ScreenPriority::instance;
    MsgManager::show("first");
    MsgManager::show("second");
    // Priority 2 gets the screen at once, although a message is showing and another waits. The
    // same owner must be passed to unlockScreen() to give it back.
    queue.lockScreen(queue, note("urgent"), 2);
    EXPECT_THAT(calls, ElementsAre("urgent"));
    queue.unlockScreen(queue);
    // The interrupted message keeps its place; "second" has not slipped ahead of it.
    EXPECT_EQ(message(), "first");
}

TEST_F(PopUpTest, TwoTapsCloseOnePurchaseAndOnlyAfterItsAnimation) {
    BoughtItemScreen& bought = *BoughtItemScreen::instance;
    bought.show({}, "Hut");
    bought.show({}, "Keep");
    wait(1);
    bought.hide();
    frames(2);
    // This tap lands two frames after the first, while the closing animation still shows "Hut". It
    // must not be saved up and spent on "Keep", which is still open two seconds later.
    bought.hide();
    EXPECT_EQ(bought.image->text->text, "Hut");
    wait(2);
    EXPECT_TRUE(bought.screen->isActive());
    EXPECT_EQ(bought.image->text->text, "Keep");
}

TEST_F(PopUpTest, TheChipShowsOneKindOfReward) {
    // Where a reward holds several things, one wins: 12345 with 5 stars shows coins alone, and
    // coin beats pvpCoin. The coin flag stands for gems. An item shows no amount as text; a count
    // of 2 turns on the Quantity picture instead.
    const struct {
        MissionRewardAttr reward;
        std::vector<std::string> pictures;
        std::string amount;
    } cases[] = {
        {{.value = 12345, .stars = 5}, {"Coins"}, "12,345"},
        {{.value = 3, .coin = true, .pvpCoin = true}, {"Gems"}, "3"},
        {{.value = -4, .pvpCoin = true}, {"PvPCoins"}, "-4"},
        {{.skillPoints = 2}, {"SpellPoints"}, "2"},
        {{.stars = 5}, {"Experience"}, "5 xp"},
        {{.itemName = "LifePotion", .itens = 2}, {"Item", "Quantity"}, ""},
        {{.itemName = "LifePotion"}, {"Item"}, ""},
        {{}, {}, ""},
    };
    Brakkenholt::Reward& chip = *RewardScreen::instance->reward;
    for (const auto& [reward, pictures, amount] : cases) {
        // The same chip is rebuilt for each case, so build() must also switch off what the
        // previous reward turned on.
        chip.build(reward);
        std::vector<std::string> shown;
        for (const auto& picture : chip.node().find("Picture")->children())
            if (picture->isActive())
                shown.push_back(picture->name);
        EXPECT_EQ(shown, pictures);
        EXPECT_EQ(chip.valueText->node().isActive() ? chip.valueText->text : "", amount);
    }
}

TEST_F(PopUpTest, ARewardRingsWithItsCurrencyEachTimeItShows) {
    const auto ringing = [this] {
        std::string names;
        for (const char* sound : {"Coins", "Gems"})
            names += at(std::string("Sounds/") + sound).require<AudioSource>().isPlaying() ? sound : "";
        return names;
    };
    // Coins come twice in a row to show that the sound starts again at each showing. Stars alone
    // ring nothing.
    const std::pair<MissionRewardAttr, const char*> cases[] = {
        {{.value = 500}, "Coins"}, {{.value = 700}, "Coins"}, {{.value = 3, .coin = true}, "Gems"}, {{.stars = 5}, ""}};
    for (const auto& [reward, sound] : cases) {
        RewardScreen::show(reward);
        frames(2);
        EXPECT_EQ(ringing(), sound) << reward.value;
        RewardScreen::instance->hide();
        // Gives the sound time to end, so the next case starts from silence.
        wait(4);
        EXPECT_EQ(ringing(), "");
    }
}

TEST_F(PopUpTest, TheRatingIsAskedForUntilTheAnswerIsYes) {
    AskManager& question = *AskManager::instance;
    ReviewManager::askIfDue();
    EXPECT_FALSE(question.screen->isActive()) << "there is no page to rate the game on";

    settings.set("storePage", "https://example.org/store");
    ReviewManager::askIfDue();
    // The rating question has no words; its stars are shown in their place.
    EXPECT_THAT(question.text->text, IsEmpty());
    // A refusal opens no page and leaves the question due, so the next call asks again.
    question.no();
    EXPECT_THAT(openedPages, IsEmpty());

    ReviewManager::askIfDue();
    ASSERT_TRUE(question.stars->isActiveInTree());
    question.yes();
    EXPECT_THAT(openedPages, ElementsAre(settings.text("storePage")));
    // After a yes the question is settled, and asking has no effect.
    ReviewManager::askIfDue();
    EXPECT_FALSE(question.screen->isActive());
}

TEST_F(PopUpTest, TheRatingsStarsStayOffTheQuestionsAroundIt) {
    settings.set("storePage", "https://example.org/store");
    AskManager& question = *AskManager::instance;
    // Queues the rating between two plain questions that share the same widgets, so the stars and
    // the text have to be switched at each change of turn. The empty callbacks must be accepted
    // too: no() answers "before" with nothing to call.
    AskManager::show("before", {});
    ReviewManager::askIfDue();
    AskManager::show("after", {});
    EXPECT_FALSE(question.stars->isActive());
    question.no();
    EXPECT_TRUE(question.stars->isActiveInTree());
    EXPECT_FALSE(question.text->node().isActive()) << "the last question shows through";
    AskManager::forceHide();
    EXPECT_FALSE(question.stars->isActive());
    EXPECT_TRUE(question.text->node().isActiveInTree());
    EXPECT_EQ(question.text->text, "after");
}

}  // namespace
