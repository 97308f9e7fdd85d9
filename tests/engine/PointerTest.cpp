/*
 * Drives taps, drags, the wheel and keys through the interface and checks which widget answers.
 * Input is queued first and takes effect in run(), which dispatches it, runs a frame and lays the
 * widgets out again, so events queued before one run() share a frame. Each scene is built around
 * the middle of the screen, where most of the touches land. Game time is stopped throughout, so
 * scrolling has to move without it.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/WidgetTest.h"

namespace {

constexpr Vec2 middle{640, 360};

class Pointer : public WidgetTest {
protected:
    // Each show() builds new nodes, so this has to follow it. All the buttons counted add to the
    // same number.
    void countClicks(const std::string& path) {
        ui(path).require<Button>().onClick.add([this] { ++clicks; });
    }

    /// A list 200 high, of a button 1000 high, inside a pager.
    ScrollView& showList() {
        show(R"({name: Pager, size: 200, ScrollView: {content: Pages, horizontal: true, vertical: false}, children: [
            {name: Pages, anchor: left, size: [600, 200], children: [
                {name: List, anchor: left, size: 200, Mask: {}, ScrollView: {content: Row}, children: [
                    {name: Row, anchor: top, size: [200, 1000], Button: {}}]}]}]})");
        countClicks("Pager/Pages/List/Row");
        return ui("Pager/Pages/List").require<ScrollView>();
    }

    int clicks = 0;
};

TEST_F(Pointer, ATapReachesTheControlThatThePlayerSees) {
    const std::string a = "{name: A, size: 100, Button: {}}";
    const std::string b = "{name: B, size: 100, Button: {}}";
    // Spans 20 to 40 to the right of the middle, so a tap there misses it by 20.
    const std::string small = "{name: Small, size: 20, position: [30, 0], Button: {}}";
    const std::string panel = "{name: Panel, size: 300, Image: {takesTaps: true}}";
    const auto inside = [](std::string parent, std::string child) {
        return "{name: Parent, " + parent + ", children: [" + child + "]}";
    };
    // Later siblings lie on top. A locked button or group still stops the tap, while blocksTaps:
    // false, a disabled canvas or a plain image lets it through. B inside the mask would reach
    // from -20 to 80, but is cut to 20 to 40. A near miss counts when nothing above takes the tap:
    // Small is found at a distance of 20, loses to Near at 10 and to a direct hit on A, and Far at
    // 40 is out of reach.
    const std::pair<std::string, std::string> cases[] = {
        {a + "," + b, "B"},
        {a + "," + panel, ""},
        {a + ", {name: Picture, size: 300, Image: {}}", "A"},
        {inside("Button: {}", panel), "Parent"},
        {a + ", {name: Locked, size: 100, Button: {interactable: false}}", ""},
        {a + "," + inside("CanvasGroup: {interactable: false}", b), ""},
        {a + "," + inside("CanvasGroup: {blocksTaps: false}", b), "A"},
        {a + "," + inside("Canvas: {enabled: false}", b), "A"},
        {inside("Canvas: {overrideSorting: true, sortingOrder: 1}", a) + "," + b, "A"},
        {a + "," + inside("Mask: {}, size: 20, position: [30, 0]", b), "A"},
        {panel + "," + small, "Small"},
        {small + "," + panel, ""},
        {a + "," + small, "A"},
        {"{name: Near, size: 20, position: [-20, 0], Button: {}}," + small, "Near"},
        {"{name: Far, size: 20, position: [50, 0], Button: {}}", ""},
    };
    for (const auto& [nodes, expected] : cases) {
        show(nodes);
        const Node* control = interface.controlAt(middle);
        EXPECT_EQ(control ? control->name : "", expected) << nodes;
    }
}

TEST_F(Pointer, AClickNeedsThePressAndTheReleaseOnOneButton) {
    show("{name: Ok, size: 100, Button: {}}");
    countClicks("Ok");

    // Three ways to miss a click: released outside, pressed outside, and a press cancelled by
    // releaseAll() before the finger lifts.
    drag(middle, middle + 200.f);
    lift();
    drag(middle + 200.f, middle);
    lift();
    drag(middle, middle);
    input.releaseAll();
    lift();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui("Ok").require<Button>().isPressed());

    // The button is destroyed by its own click, while its listeners are being called. Moving 30
    // keeps the finger on it, as it reaches 50 from its middle.
    ui("Ok").require<Button>().onClick.add([&] { ui("Ok").destroyNow(); });
    drag(middle, middle + 30.f);
    lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(interface.hitTest(middle), nullptr);
}

// What a shade shuts out stays shut to a second finger, even when the first one's click lifts the shade in that frame.
TEST_F(Pointer, TwoFingersInOneFrameClickOnlyWhatWasOpenWhenTheyPressed) {
    show(R"({name: Lift, size: 100, position: [-200, 0], Button: {}},
            {name: Behind, size: 100, position: [200, 0], Button: {}},
            {name: Shade, size: 200, position: [200, 0], Image: {takesTaps: true}})");
    countClicks("Behind");
    ui("Lift").require<Button>().onClick.add([&] { ui("Shade").hide(); });
    const Vec2 lift = middle - Vec2(200, 0), behind = middle + Vec2(200, 0);
    input.pointerDown(0, lift);
    input.pointerDown(1, behind);
    run();
    // Finger 0 is queued first, so the shade is gone when finger 1 lifts over Behind; only the
    // press, made on the shade, rules the click out.
    input.pointerUp(0, lift);
    input.pointerUp(1, behind);
    run();
    EXPECT_FALSE(ui("Shade").isActive());
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, ADragCancelsTheClickAndGoesToTheListOfItsDirection) {
    ScrollView& list = showList();
    ScrollView& pager = ui("Pager").require<ScrollView>();
    drag(middle, middle + Vec2(10, 80));
    // Holding the finger still for half a second lets the speed die away, or the list would coast
    // on after the lift and miss the exact position.
    run(30);
    lift();
    // The list can scroll 1000 - 200 = 800, so 80 is a tenth of the way from 1 at the top. The
    // pager below has 600 - 200 = 400, so there 80 gives 0.2.
    EXPECT_NEAR(list.verticalPosition(), 0.9, 1e-4);
    EXPECT_EQ(pager.horizontalPosition(), 0);

    drag(middle, middle + Vec2(-80, 10));
    run(30);
    lift();
    EXPECT_NEAR(list.verticalPosition(), 0.9, 1e-4);
    EXPECT_NEAR(pager.horizontalPosition(), 0.2, 1e-4);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, AListCoastsStretchesAndComesToRestAtItsEnds) {
    ScrollView& list = showList();
    // How far the content's top lies below the list's: 0 at rest at the top, positive when pulled
    // past it, and 200 - 1000 = -800 at the bottom end.
    const auto overshoot = [&] { return list.node().worldRect().max.y - list.content->worldRect().max.y; };
    drag(middle, middle - Vec2(0, 300));
    EXPECT_GT(overshoot(), 20);
    EXPECT_LT(overshoot(), 150);
    lift();
    run(90);
    EXPECT_NEAR(overshoot(), 0, 0.01);

    // The finger covers only 300 of the 800, so coasting has to bring the rest.
    drag(middle, middle + Vec2(0, 300));
    lift();
    run(120);
    EXPECT_NEAR(overshoot(), -800, 0.01);

    input.wheel(middle, {0, 100});
    run();
    EXPECT_EQ(list.verticalPosition(), 1);
}

TEST_F(Pointer, AScrollPositionSetBeforeTheListIsFilledHolds) {
    ScrollView& list = showList();
    list.setVerticalPosition(0.25f);
    // The position is a fraction, so the offset from the top must grow from 0.75 x 800 = 600 to
    // 0.75 x 2800 = 2100.
    list.content->setSize({200, 3000});
    run();
    EXPECT_NEAR(list.verticalPosition(), 0.25, 1e-4);
}

TEST_F(Pointer, ATouchCountsThroughTheFrameItEndsIn) {
    input.pointerDown(4, middle);
    input.pointerDown(7, middle);
    input.pointerDown(Input::mouse, middle);
    input.pointerUp(4, middle);
    input.keyDown(Key::Back);
    run();
    // Touch 4 went down and up within the frame and still counts, beside 7; the mouse does not.
    // Back, pressed again below without a release, is no new press.
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_TRUE(input.wasBackPressed());
    input.keyDown(Key::Back);
    run();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_FALSE(input.wasBackPressed());
}

TEST_F(Pointer, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    show(R"({name: Field, size: 200, InputField: {label: Label, caret: Label/Caret, characterLimit: 4}, children: [
        {name: Label, anchor: fill, Text: {}, children: [{name: Caret}]}]})");
    tap(middle);
    // The line break is dropped and the limit of four leaves "Zoë€". Left puts the caret before
    // the €, so Backspace removes both bytes of the ë and the é takes its place.
    input.type("Zo\në€ and more");
    input.keyDown(Key::Left);
    input.keyDown(Key::Backspace);
    input.type("é");
    run();
    // The field has the keyboard, so the Left key must not steer the game as well.
    EXPECT_EQ(input.axes(), Vec2(0));
    // A tap outside takes the keyboard away, so the Backspace after it leaves the text alone.
    tap(Vec2(0));
    input.keyDown(Key::Backspace);
    run();
    EXPECT_EQ(ui("Field").require<InputField>().text, "Zoé€");
}

}  // namespace
