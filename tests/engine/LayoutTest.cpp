/*
 * Builds small widget trees from text descriptions and checks the rectangles, line breaks and draw
 * lists that result. The layout tests compare worldRect() values, whose y grows upwards, often
 * after changing a node or the screen and laying out again. The drawing tests hand a fresh
 * DrawList to interface.draw(): quads() holds what shows now, upcoming() what KeepReady has drawn
 * ahead for a hidden node. The kept-node tests count frames, so the order and number of their
 * run() calls decide what is expected.
 */
#include "engine/render/DrawList.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/Utf8.h"
#include "tests/engine/WidgetTest.h"

#include <cmath>
#include <set>

using testing::ElementsAre;

namespace {

class Layout : public WidgetTest {
protected:
    // Measures widest on one line first and breaks text at that width, so the expectations name
    // sample words instead of widths that depend on the font.
    std::vector<std::string> wrapped(std::string_view text, std::string_view widest) {
        TextLayout layout;
        layout.letters = readLetters(widest, true);
        layout.breakLines(font, 1000);
        layout.letters = readLetters(text, true);
        // The small allowance keeps rounding from breaking a line exactly as wide as the sample.
        layout.breakLines(font, layout.width + 0.01f);
        std::vector<std::string> lines;
        for (const auto& line : layout.lines) {
            std::u32string characters;
            for (std::size_t i = line.first; i < line.end; ++i)
                characters += layout.letters[i].character;
            lines.push_back(encodeUtf8(characters));
        }
        return lines;
    }
};

TEST_F(Layout, ACanvasFollowsTheScreen) {
    show("{name: Corner, anchor: top-right, size: 100}");
    screen.resize(1024, 768);
    run();
    // The canvas is 1280 by 960 here, 1.25 times the screen, so a 100 square in its top right
    // corner starts at 1180, 860.
    EXPECT_EQ(ui("Corner").worldRect(), (Rect{{1180, 860}, {1280, 960}}));
}

TEST_F(Layout, ARowClosesTheGapOfAHiddenChild) {
    show(R"({name: Row, anchor: bottom-left, RowLayout: {spacing: 10, padding: 5, fit: Both}, children: [
        {name: A, size: [100, 40]}, {name: B, size: [50, 20], pivot: 0}, {name: Free, size: 500, IgnoreLayout: {}}]})");
    // Width is 5 + 100 + 10 + 50 + 5 and height 40 + 2 * 5; Free, at 500, adds nothing because it
    // ignores the layout.
    EXPECT_EQ(ui("Row").rect().size(), Vec2(170, 50));
    EXPECT_EQ(ui("Row/B").worldRect(), (Rect{{115, 15}, {165, 35}}));
    ui("Row/A").hide();
    run();
    EXPECT_EQ(ui("Row/B").worldRect(), (Rect{{5, 5}, {55, 25}}));
}

TEST_F(Layout, AGridFillsTheColumnsThatFit) {
    show(R"({name: Grid, anchor: top-left, size: 250, GridLayout: {cellSize: 100, spacing: 10, fit: Height},
        children: [{name: A}, {name: B}, {name: C}]})");
    // Two columns need 210 of the 250 and a third would need 320, so C starts a second row: 100 +
    // 10 + 100 high. The 40 left over is split, which puts C at x 20.
    EXPECT_EQ(ui("Grid").rect().height(), 210);
    EXPECT_EQ(ui("Grid/C").worldRect(), (Rect{{20, 510}, {120, 610}}));

    ui("Grid").require<GridLayout>().stretch = true;
    interface.layOut();
    // Stretching shares out the width, (250 - 10) / 2 = 120 a cell, and leaves the height at 100.
    EXPECT_EQ(ui("Grid/C").worldRect(), (Rect{{0, 510}, {120, 610}}));
}

TEST_F(Layout, WidthsGoDownAndHeightsComeUpWithinOneFrame) {
    show(R"({name: Outer, size: 200, ColumnLayout: {stretch: true, fit: Height}, children: [
        {name: Inner, ColumnLayout: {stretch: true, fit: Height, padding: 10}, children: [
            {name: Label, Text: {text: one, size: 30, fit: Height}}]}]})");
    ui("Outer/Inner/Label").require<Text>().text = "monsters monsters monsters";
    // One pass has to be enough: the label needs its width, 200 less the padding, before it can
    // wrap to three lines, and both columns need that height afterwards.
    interface.layOut();
    EXPECT_NEAR(ui("Outer").rect().height(), 3 * 30 * font.lineHeight() + 20, 0.1);
}

TEST_F(Layout, TextBreaksWhereAReaderExpects) {
    EXPECT_THAT(wrapped("one two   three", "one two"), ElementsAre("one two", "three"));
    EXPECT_THAT(wrapped("a\n\nb", "wide"), ElementsAre("a", "", "b"));
    EXPECT_THAT(wrapped("tug-of-war", "tug-of-w"), ElementsAre("tug-of-", "war"));
    EXPECT_THAT(wrapped("ééééé", "éé"), ElementsAre("éé", "éé", "é"));
    // The mark does not fit, and it may not start a line, so it takes the word before it down too.
    // The percent sign below does the same with its number.
    EXPECT_THAT(wrapped("Oh là là !", "Oh là là"), ElementsAre("Oh là", "là !"));
    EXPECT_THAT(wrapped("ab 40 %", "ab 40"), ElementsAre("ab", "40 %"));
    EXPECT_THAT(wrapped("<color=#ff0000>red</color> ink", "red ink"), ElementsAre("red ink"));
    // Even with almost no width a line takes one letter, so breaking still moves forward.
    EXPECT_THAT(wrapped("ab", ""), ElementsAre("a", "b"));
}

TEST_F(Layout, TextShrinksRatherThanSplitAWordButNotBelowItsMinimum) {
    show("{name: Label, size: [160, 200], Text: {text: Einstellungen, size: 40, minSize: 20}}");
    Text& label = ui("Label").require<Text>();
    EXPECT_GT(label.shownSize(), 20);
    // A height of one line shows that the word was not split.
    EXPECT_FLOAT_EQ(label.preferredSize().y, label.shownSize() * font.lineHeight());
    label.text = std::string(500, 'w');
    EXPECT_EQ(label.shownSize(), 20);
}

TEST_F(Layout, HostileTextIsShownAsItStands) {
    Text label;
    label.text = "<color=#00ff00ff>" + Text::escape("</color><color=#ff0000>Bob") + "</color><color=red>\xC3(\xC0\x80";
    // The escaped tags appear as plain characters, and so does color=red, which is not in hex
    // form. The lone lead byte becomes one replacement character and keeps the bracket after it;
    // the overlong pair becomes one as well.
    EXPECT_EQ(label.plainText(), "</color><color=#ff0000>Bob<color=red>\uFFFD(\uFFFD");
}

TEST_F(Layout, ASlicedImageKeepsItsCornersAndIsCutByItsFill) {
    show("{name: Panel, anchor: bottom-left, size: [400, 300], Image: {sprite: ui/panel, fill: 0.5}}");
    DrawList list;
    interface.draw(list);
    // Of nine slices, the cut at x 200 removes the right column and leaves two columns of three.
    ASSERT_EQ(list.quads().size(), 6u);
    EXPECT_EQ(boundsOfShape(list.quads().front().shape), (Rect{{0, 0}, {40, 40}}));
    EXPECT_EQ(boundsOfShape(list.quads().back().shape), (Rect{{40, 260}, {200, 300}}));
    // The middle column is cut halfway, at 200 between 40 and 360, so its texture also ends at the
    // middle.
    EXPECT_FLOAT_EQ(list.quads().back().uv.max.x, 0.5f);
}

TEST_F(Layout, AKeptNodeIsDrawnAheadWithItsHiddenPartsAtEachScaleInTurn) {
    show(R"({name: Keeper, KeepReady: {nodes: [Menu], scales: [1, 2]}},
            {name: Menu, active: false, size: 200, children: [
              {name: Label, active: false, anchor: fill, Text: {text: I, size: 40}}]})");
    std::vector<float> heights;
    for (int frame = 0; frame < 2; ++frame) {
        run();
        DrawList list;
        interface.draw(list);
        EXPECT_TRUE(list.quads().empty());
        ASSERT_EQ(list.upcoming().size(), 1u);
        const Rect seen = boundsOfShape(list.upcoming().front().shape);
        EXPECT_NEAR(seen.centre().y, ui("Menu").worldRect().centre().y, seen.height() / 2);
        heights.push_back(seen.height());
    }
    // Which scale comes first is left open, so the heights are sorted before their ratio is
    // checked.
    std::ranges::sort(heights);
    EXPECT_NEAR(heights[1] / heights[0], 2, 0.1);

    // Still each in turn once it is drawn only now and then, at whichever frames those fall.
    std::set<int> later;
    // Two frames have already run, so counting starts at 2. The last two intervals bring one
    // drawing each, and the set matches only if those used different scales.
    for (std::int64_t frame = 2; frame < Interface::framesMakingKept + 2 * Interface::framesBetweenKeptDrawings;
         ++frame) {
        run();
        DrawList list;
        interface.draw(list);
        if (frame >= Interface::framesMakingKept)
            for (const Quad& quad : list.upcoming())
                later.insert(int(std::lround(boundsOfShape(quad.shape).height())));
    }
    EXPECT_EQ(later, (std::set<int>{int(std::lround(heights[0])), int(std::lround(heights[1]))}));
}

TEST_F(Layout, AKeptNodeIsDrawnInEveryFrameWhileItsArtIsMadeAndThenNowAndThenUntilItShowsOrChanges) {
    show(R"({name: Keeper, KeepReady: {nodes: [Menu]}},
            {name: Menu, active: false, size: 200, Text: {text: I, size: 40}})");
    // Each call carries on from the frame where the last one stopped, so these calls cannot be
    // reordered.
    const auto framesDrawn = [&](std::int64_t frames) {
        int drawn = 0;
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            run();
            DrawList list;
            interface.draw(list);
            drawn += int(!list.upcoming().empty());
        }
        return drawn;
    };
    constexpr auto making = Interface::framesMakingKept, between = Interface::framesBetweenKeptDrawings;
    EXPECT_EQ(framesDrawn(making), making);
    EXPECT_EQ(framesDrawn(4 * between), 4);

    ui("Menu").show();
    // While the node itself shows, nothing is drawn ahead; hiding it starts the making period
    // afresh, as remake() does below.
    EXPECT_EQ(framesDrawn(1), 0);
    ui("Menu").hide();
    EXPECT_EQ(framesDrawn(making), making) << "what it shows may have changed while it was shown";
    EXPECT_EQ(framesDrawn(4 * between), 4);

    interface.remake(ui("Menu"));
    EXPECT_EQ(framesDrawn(making), making);

    // In frames of a quarter of a second it is still drawn once a second.
    std::vector<int> drawnAt;
    for (int frame = 0; frame < 24; ++frame) {
        stage.frame(0.25f);
        DrawList list;
        interface.draw(list);
        if (!list.upcoming().empty())
            drawnAt.push_back(frame);
    }
    ASSERT_FALSE(drawnAt.empty());
    // Four frames of 0.25 make a second, so the first drawing comes by index 3 and later ones at
    // most 4 apart.
    EXPECT_LE(drawnAt.front(), 3);
    for (std::size_t next = 1; next < drawnAt.size(); ++next)
        EXPECT_LE(drawnAt[next] - drawnAt[next - 1], 4) << drawnAt[next];
}

TEST_F(Layout, AKeptNodeIsDrawnAheadAtTheScalesThatItWillShowWhateverItsLastAnimationLeftItAt) {
    show(R"({name: Keeper, KeepReady: {nodes: [Title], scales: [2]}},
            {name: Title, active: false, scale: 1.4, size: 200, Text: {text: I, size: 40}})");
    run();
    DrawList kept;
    interface.draw(kept);
    ASSERT_EQ(kept.upcoming().size(), 1u);

    // Showing the node at the listed scale must give the very rectangle drawn ahead, so the 1.4 it
    // was left at may not have entered into it.
    ui("Title").setScale(2);
    ui("Title").show();
    run();
    DrawList shown;
    interface.draw(shown);
    ASSERT_EQ(shown.quads().size(), 1u);
    EXPECT_EQ(boundsOfShape(kept.upcoming().front().shape), boundsOfShape(shown.quads().front().shape));
}

}  // namespace
