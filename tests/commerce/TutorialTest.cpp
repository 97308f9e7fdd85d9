/*
 * Runs the real tutorial guide over short step lists written in the tests. Messages and screen
 * changes push it from step to step, with a wait after each so that the manager can react.
 * Progress is read from the current step's name, the analytics events and the saved "Tutorial"
 * value.
 */
#include "commerce/Tutorial/TutorialManager.h"
#include "tests/game/GameTest.h"

using testing::Contains;
using testing::Not;

namespace {

class TutorialTest : public GameTest {
protected:
    // Marks the tutorial as unfinished before any load, because the manager takes its state from
    // the save.
    TutorialTest() { store("Tutorial", "0"); }

    /// The real guide, with these steps.
    void teach(const std::string& steps) {
        // The steps are pasted into a YAML list, so they must be flow mappings separated by
        // commas. Door is the screen they refer to.
        load(R"(
            - {name: Queue, ScreenPriority: {}}
            - {name: Door, size: 100}
            - {use: screens/tutorial/guide, name: Tutorial, TutorialManager: {yieldsTo: [], steps: [)" +
             steps + "]}}");
    }

    // There may be no current step, for which this gives "none" instead of following a null
    // pointer.
    static std::string step() { return TutorialManager::getStep() ? TutorialManager::getStep()->name : "none"; }
};

TEST_F(TutorialTest, AMessageOnlyPassesTheStepThatWaitsForIt) {
    teach("{name: Cast, text: tutorial_bars, onlyActive: Door, waitMode: Message, waitMsg: SkillUsed},"
          "{name: Lose, text: tutorial_lost, onlyActive: Door, waitMode: Message, waitMsg: HuntLost},"
          "{name: Leave, text: tutorial_back, onlyActive: Door, waitMode: Screen, waitDisable: Door}");
    EXPECT_THAT(cloud.analytics, Contains("tutorial_begin"));

    // Sent too early: the second step waits for it, but the first is still current. It is dropped,
    // not kept, so it has to be sent again later.
    TutorialManager::setMsg("HuntLost");
    wait(1);
    EXPECT_EQ(step(), "Cast");
    TutorialManager::setMsg("SkillUsed");
    wait(1);
    // The message that passed the first step does not carry over to the next.
    EXPECT_EQ(step(), "Lose");
    TutorialManager::setMsg("HuntLost");
    wait(1);
    EXPECT_EQ(step(), "Leave");

    at("Door").hide();
    wait(1);
    EXPECT_TRUE(TutorialManager::isFinish());
    EXPECT_THAT(cloud.analytics, Contains("tutorial_complete"));
    EXPECT_EQ(stored("Tutorial"), "1");
}

TEST_F(TutorialTest, NothingToTeachIsFinishedFromTheStart) {
    load("- {name: Tutorial, TutorialManager: {}}");
    EXPECT_TRUE(TutorialManager::isFinish());
    EXPECT_THAT(cloud.analytics, Not(Contains("tutorial_complete")));
    // With no steps there is no completion event, yet leaving the game still saves the tutorial as
    // done.
    quit();
    EXPECT_EQ(stored("Tutorial"), "1");
}

}  // namespace
