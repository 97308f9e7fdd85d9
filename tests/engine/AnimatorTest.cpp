/*
 * Plays small YAML state machines on one node and checks the position, fields and method calls
 * they leave behind. Node A is loaded inactive and then shown, so that its animator starts from a
 * known pose at (10, 20). Each test then advances the stage, reads the state and the lamp, and may
 * switch the clock to tell real time from game time.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Fields.h"
#include "tests/engine/StageTest.h"

namespace {

struct Lamp : Component {
    Color color;
    std::string label = "rest";
    int rings = 0;

    void ring() { ++rings; }
};
BOOST_DESCRIBE_STRUCT(Lamp, (Component), (color, label, ring))

struct Animation : StageTest {
    Animation() { addTypes<Lamp>(content.types); }

    Animator& animate(const std::string& yaml) {
        load("children: [{name: A, active: false, position: [10, 20], Lamp: {}, Animator: " + yaml + "}]");
        at("A").show();
        return at("A").require<Animator>();
    }

    Lamp& lamp() { return at("A").require<Lamp>(); }
};

}  // namespace

TEST_F(Animation, TracksBlendOrStepAndLeaveNoTraceInTheNextState) {
    Animator& animator = animate(R"({states: {
        Go: {tracks: {moveX: [[0, 0], [1, 8]], Lamp.color.a: [[0, 0], [1, 1, in]], Lamp.label: [[0.5, late]]}},
        Rest: {}}})");
    EXPECT_EQ(lamp().color.a, 0);
    // Without gameTime the animator runs on real time, so a stopped clock does not hold it.
    // Halfway, moveX adds 4 to 10, the eased alpha is 0.5 squared, and the label has just reached
    // its key.
    stage.time.scale = 0;
    stage.frame(0.5f);
    EXPECT_EQ(at("A").position(), Vec2(14, 20));
    EXPECT_EQ(lamp().color.a, 0.25f);
    EXPECT_EQ(lamp().label, "late");
    // Playing the state that is already running does not restart it.
    animator.play("Go");
    EXPECT_EQ(animator.normalizedTime(), 0.5f);

    animator.play("Rest");
    EXPECT_EQ(at("A").position(), Vec2(10, 20));
    EXPECT_EQ(lamp().color.a, 1);
    EXPECT_EQ(lamp().label, "rest");
}

TEST_F(Animation, EventsFireOnceALapEvenInALongFrame) {
    Animator& animator = animate(R"({gameTime: true, states: {
        Once: {events: [{at: 0, call: Lamp.ring}, {at: 1, call: Lamp.ring}], next: Round},
        Round: {loop: true, length: 1, events: [{at: 0.5, call: Lamp.ring}]}}})");
    stage.frame(1);
    stage.frame(0.25f);
    EXPECT_EQ(lamp().rings, 2);
    EXPECT_TRUE(animator.isIn("Round"));
    // Three seconds of a one-second loop pass its 0.5 mark three times, so 2 becomes 5.
    stage.frame(3);
    EXPECT_EQ(lamp().rings, 5);
    stage.time.scale = 0;
    stage.frame(3);
    EXPECT_EQ(lamp().rings, 5);

    // Showing the node again starts over from the first state.
    at("A").hide();
    at("A").show();
    EXPECT_TRUE(animator.isIn("Once"));
}

TEST_F(Animation, ATriggerIsUsedUpByItsTransition) {
    Animator& animator = animate(R"({parameters: {Special: 0}, states: {
        Idle: {transitions: [{when: Special, to: Jump}]}, Jump: {length: 0.1, next: Idle}}})");
    animator.trigger("Special");
    frames(1);
    EXPECT_TRUE(animator.isIn("Jump"));
    frames(10);
    EXPECT_TRUE(animator.isIn("Idle"));
}

TEST_F(Animation, TheCheckFindsFaultsInStatesNeverPlayed) {
    const Animator& animator = animate("{states: {Idle: {}, Bad: {next: Gone, tracks: {Lamp.glow: [[0, 1]]}}}}");
    ErrorList errors;
    ContentCheck check(errors, at("A"));
    animator.onCheck(check);
    animator.requireStates(check, {"Idle", "End"});
    using testing::HasSubstr;
    EXPECT_THAT(errors.lines(), testing::ElementsAre(HasSubstr("Lamp.glow"), HasSubstr("Gone"), HasSubstr("End")));
}
