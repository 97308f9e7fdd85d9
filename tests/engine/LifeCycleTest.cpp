/*
 * Checks the order in which a stage calls its components back, by comparing a log of the callbacks
 * with an exact list. Probes placed on nodes by YAML scenes write to one shared log; loading a
 * scene or running frames fills it, and taking it leaves it empty for the next check. Hooks let a
 * test change the tree, or throw, in the middle of a callback. Coroutines and timed calls write to
 * the same log, while the last test looks components up by type instead.
 */
#include "engine/content/Fields.h"
#include "engine/scene/Lasting.h"
#include "tests/engine/StageTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Lasting<std::vector<std::string>> events;

/// Writes down its callbacks as "Node.event", and runs a test's code at one of them.
class Probe : public Component {
public:
    int order = 0;
    std::map<std::string, std::function<void()>> hooks;

private:
    // The event is logged before its hook runs, so whatever the hook sets off stands after it, and
    // a hook that throws still leaves its event in the log.
    void note(const std::string& event) {
        events->push_back(node().name + '.' + event);
        // Going straight to [] would insert an empty function for an event without a hook, and
        // calling that throws std::bad_function_call.
        if (hooks.contains(event))
            hooks[event]();
    }

    int runOrder() const override { return order; }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onQuit() override { note("quit"); }
};
BOOST_DESCRIBE_STRUCT(Probe, (Component), (order))

struct StepCounter : Component {
    int count = 0;
    void onPhysicsStep() override { ++count; }
};

struct LifeCycle : StageTest {
    // Scenes name Probe in YAML, so its type is added before the first load; StepCounter is added
    // to nodes from code.
    LifeCycle() { addTypes<Probe>(content.types); }

    // Since load() also runs a frame, this drops the create, enable, start and first frame events.
    void loadQuietly(const std::string& yaml) {
        load(yaml);
        taken();
    }

    static std::vector<std::string> taken() { return std::exchange(*events, {}); }
    Probe& probe(std::string_view path) { return at(path).require<Probe>(); }
};

/// An interface beside Component, so that its part of an object lies away from the start.
struct Tappable {
    virtual ~Tappable() = default;
    virtual std::string tapped() const = 0;
};

struct Plain : Component {};

struct Knob : Component, Tappable {
    std::string tapped() const override { return "knob"; }
};

struct BigKnob : Knob {
    std::string tapped() const override { return "big knob"; }
};

// The event is taken by value because the coroutine keeps its own copy. A reference to the
// temporary string in owner.start(note("routine", 0.1f)) would dangle before the wait is over.
Routine note(std::string event, float afterSeconds) {
    co_await gameSeconds(afterSeconds);
    events->push_back(event);
}

Routine sequence() {
    events->push_back("begun");
    co_await note("inner", 0.1f);
    co_await realSeconds(0.1f);
    events->push_back("ended");
}

}  // namespace

TEST_F(LifeCycle, ASceneIsCreatedThenEnabledThenStartedInRunOrderThenTreeOrder) {
    load(R"(children:
      - {name: A, Probe: {}, children: [{name: Hidden, active: false, Probe: {}}]}
      - {name: Off, Probe: {enabled: false}}
      - {name: Early, Probe: {order: -1}})");
    EXPECT_THAT(taken(), ElementsAre("Early.create", "A.create", "Off.create", "Early.enable", "A.enable",
                                     "Early.start", "A.start", "Early.frame", "A.frame"));
    // The second call changes nothing and adds no event. Off was created though never enabled, so
    // it still hears pause and quit; Hidden was never created and hears neither.
    stage.setPaused(true);
    stage.setPaused(true);
    stage.quit();
    EXPECT_THAT(taken(), ElementsAre("Early.pause", "A.pause", "Off.pause", "Early.quit", "A.quit", "Off.quit"));
}

TEST_F(LifeCycle, SwitchingCallsBackAtOnceAndOnlyOnARealChange) {
    loadQuietly("children: [{name: A, active: false, children: [{name: B, active: false, Probe: {}}]}]");
    // B's parent is still hidden, so this alone calls nothing back; B is created once A is shown
    // too.
    at("A/B").show();
    EXPECT_THAT(taken(), IsEmpty());
    at("A").show();
    at("A").show();
    probe("A/B").setEnabled(true);
    EXPECT_THAT(taken(), ElementsAre("B.create", "B.enable"));
    at("A").hide();
    at("A/B").hide();
    EXPECT_THAT(taken(), ElementsAre("B.disable"));
}

TEST_F(LifeCycle, TheTreeCanChangeDuringAPass) {
    loadQuietly(R"(children:
      - {name: A, Probe: {}}
      - {name: Destroyed, Probe: {}}
      - {name: Doomed, Probe: {}}
      - {name: Shown, active: false, Probe: {}})");
    const Ref<Probe> destroyed = &probe("Destroyed");
    const Ref<Node> doomed = &at("Doomed");
    // A comes first in the pass, so its hook acts before the others have had their frame.
    // Destroyed goes at once and gets no frame, Doomed still gets its own and goes at the end, and
    // Shown is created at once but only started in this pass.
    probe("A").hooks["frame"] = [&] {
        destroyed->node().destroyNow();
        doomed->destroy();
        at("Shown").show();
        at("A").destroyNow();
        EXPECT_FALSE(destroyed);
        EXPECT_TRUE(doomed);
    };
    frames(1);
    EXPECT_THAT(taken(), ElementsAre("A.frame", "Destroyed.disable", "Destroyed.destroy", "Shown.create",
                                     "Shown.enable", "A.disable", "A.destroy", "Doomed.frame", "Shown.start",
                                     "Doomed.disable", "Doomed.destroy"));
    EXPECT_FALSE(doomed);
    EXPECT_THROW(doomed->show(), std::logic_error);
}

TEST_F(LifeCycle, ASceneChangeDisablesEverythingBeforeAnythingGoesAndSparesKeptNodes) {
    loadQuietly("children: [{name: A, Probe: {}}, {name: B, Probe: {}, children: [{name: Kept, Probe: {}}]}]");
    stage.keepAcrossScenes(at("B/Kept"));
    const Ref<Probe> first = &probe("A");
    // A has had its destroy callback by now, yet a reference to it must still hold until the whole
    // scene has been told.
    probe("B").hooks["destroy"] = [&] { EXPECT_TRUE(first); };
    load("children: [{name: C, Probe: {}}]");
    EXPECT_THAT(taken(), ElementsAre("A.disable", "B.disable", "A.destroy", "B.destroy", "C.create", "C.enable",
                                     "C.start", "Kept.frame", "C.frame"));
    EXPECT_FALSE(first);
}

TEST_F(LifeCycle, ACallbackThatThrowsIsReportedAndTheOthersStillRun) {
    loadQuietly("children: [{name: A, Probe: {}}, {name: B, Probe: {}}]");
    std::string report;
    // Replaces the fixture's handler, which would fail the test on the fault that is expected
    // here.
    stage.onFault = [&](const std::string& text) { report = text; };
    probe("A").hooks["frame"] = [] { throw std::runtime_error("broken"); };
    frames(1);
    EXPECT_EQ(report, "A: broken");
    EXPECT_THAT(taken(), ElementsAre("A.frame", "B.frame"));
}

TEST_F(LifeCycle, PhysicsStepsAndRoutinesFollowTheirOwnClocks) {
    auto& counter = stage.root().addChild("A").add<StepCounter>();
    const Ref<Job> job = counter.start(sequence());
    stage.time.scale = 0;
    frames(30);
    EXPECT_EQ(counter.count, 0);
    EXPECT_THAT(taken(), ElementsAre("begun"));
    stage.time.scale = 1;
    // Seven frames are about 0.117 s of game time: enough for five physics steps and for the inner
    // wait of 0.1 s, which stood still through the 30 frames before.
    frames(7);
    EXPECT_EQ(counter.count, 5);
    EXPECT_THAT(taken(), ElementsAre("inner"));
    stage.time.scale = 0;
    frames(7);
    EXPECT_THAT(taken(), ElementsAre("ended"));
    EXPECT_FALSE(job);
}

TEST_F(LifeCycle, HidingStopsRoutinesButOnlyDestructionStopsDelayedCalls) {
    auto& owner = stage.root().addChild("A").add<StepCounter>();
    owner.start(note("routine", 0.1f));
    // Calls fall due at 0.1 s and 0.3 s, and the 21 frames below last 0.35 s, so two are logged
    // before the next at 0.5 s.
    owner.every(0.1f, 0.2f, [] { events->push_back("call"); });
    owner.node().hide();
    frames(21);
    EXPECT_THAT(taken(), ElementsAre("call", "call"));
    owner.node().destroyNow();
    frames(60);
    EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(LifeCycle, AComponentIsFoundByItsOwnClassAnyBaseAndAnyInterface) {
    Node& mixed = stage.root().addChild("Mixed");
    const Plain& plain = mixed.add<Plain>();
    const BigKnob& big = mixed.add<BigKnob>();
    const Knob& knob = stage.root().addChild("Knob").add<Knob>();
    for (int time = 0; time < 2; ++time) {  // the second time from what the first learnt
        EXPECT_EQ(mixed.get<Plain>(), &plain);
        EXPECT_EQ(mixed.get<Knob>(), &big);
        EXPECT_EQ(mixed.get<Tappable>()->tapped(), "big knob");
        EXPECT_EQ(knob.node().get<Tappable>()->tapped(), "knob");
        EXPECT_EQ(knob.node().get<BigKnob>(), nullptr);
        EXPECT_EQ(knob.as<Plain>(), nullptr);
        EXPECT_EQ(plain.as<Tappable>(), nullptr);
        // The interface part does not start where the object does, so the result must be the
        // adjusted pointer that a static_cast gives.
        EXPECT_EQ(big.as<const Tappable>(), static_cast<const Tappable*>(&big));
        EXPECT_THAT(stage.findAll<Knob>(), ElementsAre(&big, &knob));
    }
}
