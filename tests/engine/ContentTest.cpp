/*
 * Loads YAML documents into node trees and checks how templates, references, actions and anchors
 * are resolved, and how mistakes are reported. Gadget and Trait are described to the content
 * system by reflection, so that their fields and methods can be named in YAML. Most tests add
 * documents, load a scene that uses them, and look the nodes up by path.
 */
#include "engine/content/Action.h"
#include "engine/content/Fields.h"
#include "tests/engine/StageTest.h"

using testing::ElementsAre;

namespace {

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Cross)

struct Trait {
    Mood mood = Mood::Calm;
    Ref<Node> cause;
};
BOOST_DESCRIBE_STRUCT(Trait, (), (mood, cause))

struct Gadget : Component {
    int count = 0;
    std::string label;
    std::vector<Trait> traits;
    std::vector<Ref<Gadget>> peers;
    Action onUse;

    void bump() { ++count; }
    void add(int amount) { count += amount; }
};
BOOST_DESCRIBE_STRUCT(Gadget, (Component), (count, label, traits, peers, onUse, bump, add))

struct ContentFiles : StageTest {
    ContentFiles() { addTypes<Gadget>(content.types); }

    Gadget& gadget(std::string_view path) { return at(path).require<Gadget>(); }
};

}  // namespace

TEST_F(ContentFiles, ATemplateTakesArgumentsAndOverrides) {
    content.addDocument("moods", "[{mood: Cross}]");
    // These are defaults. The use below gives only what, so count stays 1, while the label becomes
    // "a box of toads".
    content.addDocument("box", R"(
        params: {what: air, count: 1}
        Gadget: {label: "a box of ${what}", count: $count}
        children:
          - {name: Lid, Gadget: {count: 2, label: lid}}
          - {name: Lock, Gadget: {}})");
    // Children are matched to the template's by name: Lid is merged and keeps its label, Lock
    // loses its Gadget, and Key is new, which makes three.
    load(R"(children:
      - use: box
        with: {what: toads}
        name: Box
        Gadget: {traits: !include moods}
        children: [{name: Lid, Gadget: {count: 3}}, {name: Lock, Gadget: none}, {name: Key}])");
    EXPECT_EQ(gadget("Box").label, "a box of toads");
    EXPECT_EQ(gadget("Box").count, 1);
    EXPECT_EQ(gadget("Box").traits.at(0).mood, Mood::Cross);
    EXPECT_EQ(gadget("Box/Lid").count, 3);
    EXPECT_EQ(gadget("Box/Lid").label, "lid");
    EXPECT_FALSE(at("Box/Lock").get<Gadget>());
    EXPECT_EQ(at("Box").childCount(), 3);
}

// Uses of a template share what the template's document says until they change it.
TEST_F(ContentFiles, EachUseChangesItsOwnCopyAndASceneLoadsAgainAsItDid) {
    content.addDocument("box", R"(
        params: {mood: Calm}
        Gadget: {count: 1, traits: [{mood: $mood}]}
        children: [{name: Lid, Gadget: {label: lid}}])");
    load(R"(children:
      - {use: box, name: Cross, with: {mood: Cross}, Gadget: {count: 2}, children: [{name: Lid, Gadget: {label: shut}}]}
      - {use: box, name: Plain})");
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "loaded again" : "loaded");
        EXPECT_EQ(gadget("Cross").traits.at(0).mood, Mood::Cross);
        EXPECT_EQ(gadget("Cross").count, 2);
        EXPECT_EQ(gadget("Cross/Lid").label, "shut");
        EXPECT_EQ(gadget("Plain").traits.at(0).mood, Mood::Calm);
        EXPECT_EQ(gadget("Plain").count, 1);
        EXPECT_EQ(gadget("Plain/Lid").label, "lid");
        // This changes the live component alone. The second pass expects 2 again, so a change at
        // run time must not reach the document that the scene is loaded from.
        gadget("Cross").count = 5;
        stage.loadScene("Test1");
        frames(1);
    }
}

TEST_F(ContentFiles, ACloneTalksToItsOwnPartsAndStillToOutsiders) {
    load(R"yaml(children:
      - {name: Outside, Gadget: {}}
      - name: Row
        Gadget:
          peers: [Parts/*, Outside]
          traits: [{cause: Parts}]
          onUse: [Gadget.bump, "Outside:Gadget.add(10)", "Parts:hide"]
        children: [{name: Parts, children: [{name: Part, Gadget: {}}]}])yaml");
    // References to nodes inside the cloned tree are turned to the copy's own nodes, and those to
    // nodes outside it stay as they were.
    Gadget& copy = cloneOf(gadget("Row"), stage.root());
    Node& parts = *copy.node().find("Parts");
    EXPECT_THAT(copy.peers, ElementsAre(parts.findBelow<Gadget>(), &gadget("Outside")));
    EXPECT_EQ(copy.traits.at(0).cause, &parts);

    // The action bumps the copy once, adds 10 to Outside and hides the copy's Parts. The send then
    // bumps the copy a second time, and Row is left untouched.
    copy.onUse();
    copy.node().send("bump");
    EXPECT_EQ(copy.count, 2);
    EXPECT_FALSE(parts.isActive());
    EXPECT_EQ(gadget("Outside").count, 10);
    EXPECT_EQ(gadget("Row").count, 0);
    EXPECT_TRUE(at("Row/Parts").isActive());
}

TEST_F(ContentFiles, AnchoredRectanglesFollowTheirParent) {
    load(R"(children:
      - name: Screen
        size: [1000, 600]
        pivot: 0
        children:
          - {name: Corner, anchor: top-right, position: [-10, -20], size: [100, 50]}
          - {name: Bar, anchor: fill-bottom, inset: [30, 0, 70, 0], size: [0, 40], position: [0, 5]})");
    // The corner's own top right is what the anchor places: (1000, 600) moved by (-10, -20) is
    // (990, 580), and the size reaches back from there to (890, 530).
    EXPECT_EQ(at("Screen/Corner").worldRect(), (Rect{{890, 530}, {990, 580}}));
    at("Screen").setSize({500, 300});
    EXPECT_EQ(at("Screen/Corner").worldRect(), (Rect{{390, 230}, {490, 280}}));
    // The insets take 30 from the left and 70 from the right of 500, so the bar is 400 wide. Its
    // height is its own 40, raised by 5.
    EXPECT_EQ(at("Screen/Bar").worldRect(), (Rect{{30, 5}, {430, 45}}));
}

TEST_F(ContentFiles, EachErrorNamesItsFileLineAndNode) {
    // A document that uses itself must end in an error instead of recursing without end.
    content.addDocument("loop", "use: loop");
    const std::pair<std::string, std::string> cases[] = {
        {"Gadget: {cuont: 1}", "Top/A: unknown key \"cuont\""},
        {"postion: 1", "Top/A: unknown key \"postion\""},
        {"Gadgit: {}", "Top/A: unknown component \"Gadgit\""},
        {"Gadget: {count: 1.5}", "Top/A: count: expected a whole number, not \"1.5\""},
        {"Gadget: {traits: [{mood: Glum}]}", "Top/A: mood: expected one of Calm, Cross, not \"Glum\""},
        {"Gadget: {peers: [Nobody]}", "Top/A: no node at \"Nobody\""},
        {"Gadget: {peers: [..]}", "Top/A: \"..\" has no Gadget"},
        {"Gadget: {onUse: Gadget.jump}", "Top/A: no operation Gadget.jump"},
        {"Gadget: {onUse: Gadget.add}", "Top/A: Gadget.add takes an argument"},
        {"Gadget: {count: 1, count: 2}", "the key \"count\" is given twice"},
        {"use: nothing", "no document \"nothing\""},
        {"children: [{name: B}, {name: B}]", "a sibling is already named \"B\""},
    };
    for (const auto& [line, complaint] : cases) {
        // Each faulty line serves as the name of its document and is placed on its fourth line,
        // inside node A. That is why the expected message starts with the line itself and ":4:".
        content.addDocument(line, "name: Top\nchildren:\n  - name: A\n    " + line);
        ErrorList errors;
        // With an error list the faults are collected instead of thrown, so that one loop can
        // compare them all.
        content.instantiate(line, stage.backstage(), errors);
        EXPECT_THAT(errors.lines(), ElementsAre(line + ":4: " + complaint));
    }
    EXPECT_THROW(stage.prefab("loop"), ContentError);
    // A name that is no known document gives null here, even if it reads as a path to a file.
    EXPECT_EQ(stage.prefab("../../etc/passwd"), nullptr);
}
