/*
 * Loads small scenes written as inline text, steps them on by frames or seconds, and checks what
 * the interface components leave on the nodes. Nodes are fetched by path through at(), and the
 * state of a component through require(). An effect is checked after the frames or the wait it
 * needs, so the order of loading, stepping and checking matters. Several tests first catch an
 * animation part way and then look again after it has ended, to see that it puts everything back.
 */
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"
#include "tests/game/GameTest.h"
#include "ui/Animations/Motions.h"
#include "ui/Animations/ValueChangeAnim.h"
#include "ui/Behaviours/SelectButton.h"
#include "ui/Item/BattleRecordItem.h"
#include "ui/Views/BarView.h"

namespace {

using testing::ElementsAre;

class BehaviourTest : public GameTest {
protected:
    // Keeps the order in which findAllBelow() yields the labels, which the ElementsAre checks rely
    // on. No labels give an empty list.
    std::vector<std::string> textsBelow(std::string_view path) {
        std::vector<std::string> texts;
        for (const Text* label : at(path).findAllBelow<Text>())
            texts.push_back(label->text);
        return texts;
    }
};

// 1500 and 50 have the same sign and merge into 1550, though -20 was sent between them and stays
// by itself. The 2000 sent 1.1 seconds later is no longer added to the 1550.
TEST_F(BehaviourTest, WaitingAmountsOfOneSignAddUpAndThenPulseTheCounter) {
    load(R"(
        - {use: screens/notices/floating-amounts}
        - {name: Counter, Text: {}, ValueChangeAnim: {animText: ., endPos: ., moneyFormat: true}})");
    // Game time stands still from here, yet the amounts have to appear and clear away, so the
    // animation must not depend on scaled time.
    stage().time.scale = 0;
    Node& counter = at("Counter");
    auto& anim = counter.require<ValueChangeAnim>();
    for (const int amount : {1500, -20, 50})
        anim.Animate(amount, &counter);
    wait(1.1f);
    anim.Animate(2000, &counter);
    EXPECT_THAT(textsBelow("FloatingAmounts"), ElementsAre("1550", "-20", "+2,000"));

    // The pulse is caught while the counter is enlarged. Three seconds later the labels are gone
    // and both scale and colour are back at their starting values.
    wait(2.5f);
    EXPECT_GT(counter.scale().x, 1.2f);
    wait(3);
    EXPECT_THAT(textsBelow("FloatingAmounts"), ElementsAre());
    EXPECT_EQ(counter.scale(), Vec2(1));
    EXPECT_EQ(counter.require<Text>().color, Color{});
}

// Three animations run at once, each of which changes the scene for a while: a scale, a set of
// label copies and a trail. None may leave its temporary state in place.
TEST_F(BehaviourTest, AnimationsLeaveNothingBehind) {
    load(R"(
        - {name: Pulse, scale: 0.5, ButtonAnim: {toSize: 2}}
        - {name: Swap, TextSwapAnim: {text: Label, n: 3}, children: [{name: Label, Text: {text: old}}]}
        - {name: Trail, Blur: {o0: Pulse, n: 3}})");
    at("Swap/Label").require<Text>().text = "new";
    // The second press comes three frames after the first, while the button is still growing. An
    // animation that took the size of that moment as its resting size would not end at 0.5.
    for (int press = 0; press < 2; ++press) {
        at("Pulse").require<ButtonAnim>().Play();
        frames(3);
    }
    EXPECT_GT(at("Pulse").scale().x, 1);
    // In the middle of the swap the old and the new text exist side by side. After the wait just
    // the new one may be left.
    EXPECT_THAT(textsBelow("Swap"), testing::IsSupersetOf({"old", "new"}));

    wait(1);
    EXPECT_EQ(at("Pulse").scale(), Vec2(0.5f));
    EXPECT_THAT(textsBelow("Swap"), ElementsAre("new"));
    EXPECT_EQ(at("Trail").childCount(), 3);

    // The trail follows the visibility of its source: once Pulse is hidden, none of the trail's
    // children may stay active.
    at("Pulse").hide();
    wait(0.5f);
    EXPECT_TRUE(std::ranges::none_of(at("Trail").childList(), &Node::isActive));
}

// The bar shows its value by resizing the mask, while the fill keeps the full area of the track.
// Scaling the fill instead would distort the picture.
TEST_F(BehaviourTest, ABarUncoversItsPictureWithoutSqueezingIt) {
    load("- {use: widgets/progress-bar, name: Bar, size: 108, BarView: {isVertical: true}}");
    auto& bar = at("Bar").require<BarView>();
    // The track is 100 high, so a value of 0.25 leaves a mask of 100 by 25.
    bar.Build(0.25f);
    EXPECT_EQ(bar.mask->rect().size(), Vec2(100, 25));
    EXPECT_EQ(bar.fill->node().worldRect(), at("Bar/Track").worldRect());
    // A NaN fails every ordered comparison and passes through std::clamp unchanged, so it needs
    // handling of its own. The bar has to come out empty.
    bar.Build(std::nanf(""));
    EXPECT_TRUE(bar.mask->rect().isEmpty());
}

TEST_F(BehaviourTest, SelectingLeavesOtherGroupsAlone) {
    // The first letter of the name is the group: A1 and A2 share group A, and B1 is alone in group
    // B.
    const auto button = [](const std::string& name) {
        return "- {name: " + name + ", SelectButton: {groupName: " + name[0] +
               ", borderImage: Border}, children: [{name: Border}]}\n";
    };
    load(button("A1") + button("A2") + button("B1"));
    // Selecting A2 takes the border from A1. B1 keeps its border, because nothing in its own group
    // was selected.
    at("A2").require<SelectButton>().select();
    EXPECT_FALSE(at("A1/Border").isActive());
    EXPECT_TRUE(at("A2/Border").isActive());
    EXPECT_TRUE(at("B1/Border").isActive());
}

// The area is 100 wide and covers In, while Out stands 200 away and stays live. Dead could not be
// pressed even before the area came, so it must not be live after the area goes.
TEST_F(BehaviourTest, ABlockAreaFreesJustWhatItBlocked) {
    load(R"(
        - {name: In, Button: {}}
        - {name: Out, position: 200, Button: {}}
        - {name: Dead, Button: {interactable: false}}
        - {name: Area, size: 100, BlockArea: {}})");
    const auto live = [&](const char* name) { return at(name).require<Button>().interactable; };
    EXPECT_TRUE(!live("In") && live("Out"));
    // The area moves away before it is hidden. It must therefore release the buttons it blocked
    // earlier, not those it happens to cover at the end.
    at("Area").setPosition({500, 500});
    at("Area").hide();
    EXPECT_TRUE(live("In") && !live("Dead"));
}

// Low, with 1 against 2, is turned off again as soon as it shows. Equal, with 2 against 2, takes
// over and First is turned off, so a tie goes to the newcomer.
TEST_F(BehaviourTest, ASoundGivesWayOnlyToItsEqualsAndBetters) {
    load(R"(
        - {name: First, PrioritySound: {priority: 2}, AudioSource: {sound: effects/ui/reward, playOnEnable: true}}
        - {name: Low, active: false, PrioritySound: {priority: 1}}
        - {name: Equal, active: false, PrioritySound: {priority: 2}})");
    at("Low").show();
    EXPECT_TRUE(at("First").isActive() && !at("Low").isActive());
    at("Equal").show();
    EXPECT_TRUE(!at("First").isActive() && at("Equal").isActive());
}

TEST_F(BehaviourTest, ARewardJingleGivesWayToTheNewMonsterAndComesBackAfter) {
    load(R"(
        - {use: state/sounds, name: Sounds}
        - {use: screens/battle/new-monster, name: Found}
        - {use: screens/pop-ups/reward, name: Reward})");
    // Both conditions count, so a sound is silent whether its node is inactive somewhere up the
    // tree or its source has stopped.
    const auto sounding = [&](std::string_view path) {
        const Node& sound = at(path);
        return sound.isActiveInTree() && sound.require<AudioSource>().isPlaying();
    };
    at("Found/Dialog").show();
    at("Reward/Dialog").show();
    frames(1);
    EXPECT_TRUE(sounding("Found/Dialog/Fanfare"));
    EXPECT_FALSE(sounding("Reward/Dialog/Jingle"));

    // The monster's dialog has to go first. The reward's dialog is then closed and opened again,
    // so that its jingle gets a new start with nothing to give way to.
    at("Found/Dialog").hide();
    at("Reward/Dialog").hide();
    at("Reward/Dialog").show();
    frames(1);
    EXPECT_TRUE(sounding("Reward/Dialog/Jingle"));
}

TEST_F(BehaviourTest, EveryKindOfControlSoundsOnItsClickAlone) {
    load(R"(
        - {use: state/sounds, name: Sounds}
        - name: Ui
          Canvas: {}
          children:
            - {use: widgets/confirm-button, name: Ok, position: [-300, 0]}
            - {use: widgets/toggle, name: Music, position: [0, 0]}
            - {use: widgets/tab, name: Tab, position: [300, 0]}
            - {use: widgets/round-button, name: Locked, position: [0, 200], Button: {interactable: false}})");
    const auto middleOf = [&](const char* name) { return at(std::string("Ui/") + name).worldRect().centre(); };
    // Each tap names where the pointer goes down and where it comes up. The last one goes down on
    // Ok and comes up on Tab, which is a click on neither.
    const struct {
        const char* down;
        const char* up;
        bool sounds;
    } taps[] = {{"Ok", "Ok", true},
                {"Music", "Music", true},
                {"Tab", "Tab", true},
                {"Locked", "Locked", false},
                {"Ok", "Tab", false}};
    for (const auto& [down, up, sounds] : taps) {
        // The wait lets the sound of the previous tap run out. Otherwise isPlaying() could still
        // be true from that one.
        wait(2);
        Input::current().pointerDown(0, middleOf(down));
        frames(1);
        EXPECT_FALSE(at("Sounds/Press").require<AudioSource>().isPlaying()) << down << " as it goes down";
        Input::current().pointerMove(0, middleOf(up));
        frames(1);
        Input::current().pointerUp(0, middleOf(up));
        frames(1);
        EXPECT_EQ(at("Sounds/Press").require<AudioSource>().isPlaying(), sounds) << down << " to " << up;
    }
    // Music was tapped just once, so the toggle has to be on.
    EXPECT_TRUE(at("Ui/Music").require<Toggle>().isOn);

    // One that goes away at its own click is heard even so.
    wait(2);
    // The button destroys itself inside its own click handler. The sound is played by a source
    // below Sounds, outside the destroyed node, and so goes on.
    at("Ui/Ok").require<Button>().onClick.add([this] { at("Ui/Ok").destroyNow(); });
    const Vec2 ok = middleOf("Ok");
    Input::current().pointerDown(0, ok);
    frames(1);
    Input::current().pointerUp(0, ok);
    frames(1);
    EXPECT_FALSE(stage().root().find("Ui/Ok"));
    EXPECT_TRUE(at("Sounds/Press").require<AudioSource>().isPlaying());
}

// Each node is subject to one rule. Elsewhere is left out of the second round because its rule
// depends on the platform and not on the nodes changed here.
TEST_F(BehaviourTest, NodesHideByTheirRulesAndComeBack) {
    load(R"(
        - {name: Narrow, size: 50, AutoHideChilds: {minWidth: 80}, children: [{name: Label}]}
        - {name: Covered}
        - {name: Rival}
        - {name: Cover, HideWhenShow: {o: Covered}}
        - {name: Rule, DisableWhenActive: {targets: [Cover], objects: [Rival]}}
        - {name: Elsewhere, PlatformShowHide: {iOS: true}})");
    frames(2);
    for (const char* path : {"Narrow/Label", "Covered", "Rival", "Elsewhere"})
        EXPECT_FALSE(at(path).isActive()) << path;

    // A width of exactly 80 meets minWidth, so the label comes back. Hiding Cover ends the reason
    // for hiding both Covered and Rival.
    at("Narrow").setSize({80, 50});
    at("Cover").hide();
    frames(2);
    for (const char* path : {"Narrow/Label", "Covered", "Rival"})
        EXPECT_TRUE(at(path).isActive()) << path;
}

TEST_F(BehaviourTest, AnArrowFollowsItsTargetAndOutlastsIt) {
    load(R"(
        - {name: Target, size: [100, 60]}
        - {name: Pointer, Arrow: {target: Target, xOffset: 1, yOffset: 1}})");
    at("Target").setPosition({200, 100});
    frames(2);
    // An offset of 1 means half the target's size: 100 / 2 = 50 along x, and 60 / 2 = 30 along y,
    // where a positive offset lowers the world coordinate.
    const Vec2 corner = at("Target").worldPosition() + Vec2(50, -30);
    EXPECT_EQ(at("Pointer").worldPosition(), corner);
    // With its target gone the pointer has to stay where it last was, and must not reach for the
    // destroyed node.
    at("Target").destroyNow();
    frames(2);
    EXPECT_EQ(at("Pointer").worldPosition(), corner);
}

// Floating starts at its lowest point and rises by twice its size, from 100 to 120. The other two
// swing by 10 to either side of the start.
TEST_F(BehaviourTest, MotionsKeepWithinTheirReach) {
    const struct {
        const char* motion;
        float lowest, highest;
    } cases[] = {
        {"Floating: {size: 10, speed: 6}", 100, 120},
        {"ImportantAnim: {offset: [0, 10], frequency: 6}", 90, 110},
        {"Swing: {intensity: 10, speed: 6}", 90, 110},
    };
    for (const auto& [motion, lowest, highest] : cases) {
        load(std::string("- {name: Mover, position: 100, ") + motion + "}");
        std::vector<float> heights;
        for (int frame = 0; frame < 200; ++frame) {
            frames(1);
            heights.push_back(at("Mover").position().y);
        }
        // Heights are sampled once a frame and seldom hit the exact turning point, hence the
        // tolerance.
        EXPECT_NEAR(std::ranges::min(heights), lowest, 0.5f) << motion;
        EXPECT_NEAR(std::ranges::max(heights), highest, 0.5f) << motion;
    }
}

// Three cells of 100 with gaps of 10 take 320 of the 400, and a fourth would need 430. Four
// children thus make two rows, and the view is 2 * 110 + 40 = 260 high.
TEST_F(BehaviourTest, AGridSpreadsTheColumnsThatFitAndKeepsOneAtLeast) {
    load(R"(
        - {name: View}
        - {name: Grid, size: 400, GridLayout: {cellSize: 100, spacing: 10}, AutoGridLayout: {view: View},
           children: [{name: A}, {name: B}, {name: C}, {name: D}]})");
    frames(3);
    EXPECT_FLOAT_EQ(at("Grid").require<GridLayout>().spacing.x, 30);
    EXPECT_FLOAT_EQ(at("View").rect().height(), 2 * 110 + 40);
    // Not even one cell fits into 60, but one column is kept, which gives four rows and a height
    // of 480.
    at("Grid").setSize({60, 400});
    frames(3);
    EXPECT_FLOAT_EQ(at("View").rect().height(), 4 * 110 + 40);
}

TEST_F(BehaviourTest, AnUnreadableRecordShowsNoNamesAndPlaysNothing) {
    load(R"(
        - {name: Row, BattleRecordItem: {player_A: A, player_B: B, durationText: Time, dateText: Date}, children: [
           {name: A, Text: {}}, {name: B, Text: {}}, {name: Time, Text: {}}, {name: Date, Text: {}}]})");
    auto& row = at("Row").require<BattleRecordItem>();
    int replays = 0;
    // 125.4 seconds read as 2:5, two minutes and five seconds, without a leading zero and with the
    // fraction dropped.
    row.build(RecordSummary{"Wren lv3", "Conehog", 1, 125.4f, [&] { ++replays; }}, DateTime::now());
    row.press();
    EXPECT_THAT(textsBelow("Row"), ElementsAre("Wren lv3", "Conehog", "2:5", DateTime::now().toText()));
    // The same row is built again without a record. It must forget the earlier callback as well as
    // the texts, so the second press leaves the count at 1; the date is still shown.
    row.build(std::nullopt, DateTime::now());
    row.press();
    EXPECT_THAT(textsBelow("Row"), ElementsAre("", "", "", DateTime::now().toText()));
    EXPECT_EQ(replays, 1);
}

}  // namespace
