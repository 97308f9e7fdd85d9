#include "tests/world/TileTest.h"
#include "world/TileSystem/DrawOrder.h"
#include "world/TileSystem/SimpleMapLayer.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using TileGridTest = TileTest;

TEST_F(TileGridTest, ConvertsBetweenPointsAndCells) {
    loadFloor("../..");
    const Vec2 origin(3, 1);
    at("Floor").setPosition(origin);
    const TileMap& grid = layer().tileMap();
    // Relative to the origin, i = 2y - x and j = 2y + x. `pointToTile` floors both and
    // `pointToTileRound` takes the nearest, with halves going to the even number: (0.5, 1.5) gives
    // 2.5 and 3.5, so 2,3 when floored but 2,4 when rounded.
    const struct {
        Vec2 offset;
        Cell holding, nearest;
    } cases[] = {
        {{0, 0.1f}, {0, 0}, {0, 0}},          {{0, 0.4f}, {0, 0}, {1, 1}},     {{-0.5f, 0.25f}, {1, 0}, {1, 0}},
        {{0.5f, 0.25f}, {0, 1}, {0, 1}},      {{0, -0.01f}, {-1, -1}, {0, 0}}, {{0.5f, 1.5f}, {2, 3}, {2, 4}},
        {{1.25f, -0.625f}, {-3, 0}, {-2, 0}},
    };
    for (const auto& [offset, holding, nearest] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", offset.x, offset.y));
        EXPECT_EQ(grid.pointToTile(origin + offset), holding);
        EXPECT_EQ(grid.pointToTileRound(origin + offset), nearest);
    }
    EXPECT_EQ(grid.tileToPoint(1, 3), origin + Vec2(1, 1));
    // The two by two cells span one unit to either side and one upwards; `top` is added to the
    // height only.
    EXPECT_EQ(grid.getBounds(), (Rect{origin - Vec2(1, 0), origin + Vec2(1, 1 + grid.top)}));
}

TEST_F(TileGridTest, PlacesOnlyWhereEveryOccupiedCellIsInsideGroundedAndFree) {
    loadFloor("..#/"
              "..~/"
              "...");
    layer().placeNew(item("StumpStool"), 0, 0);
    // Unturned, the cot takes its cell and the next column; with r = 1 it takes the next line
    // instead. The wall is at 2,2 and the water at 1,2. In the last case, simply adding that next
    // line to `INT_MAX` would overflow.
    const struct {
        const char* why;
        int i, j, r;
        bool valid;
    } cases[] = {
        {"free", 0, 1, 0, true},
        {"the empty half of its box may stick out", 2, 0, 0, true},
        {"turned, it would leave the grid", 2, 0, 1, false},
        {"on the stool", 0, 0, 1, false},
        {"half in the water", 1, 1, 0, false},
        {"turned away from the water", 1, 1, 1, true},
        {"half in the wall", 2, 1, 0, false},
        {"no such rotation", 0, 1, 2, false},
        {"far away", INT_MAX, INT_MIN, 1, false},
    };
    for (const auto& [why, i, j, r, valid] : cases)
        EXPECT_EQ(layer().validObject(item("PineCot"), i, j, r), valid) << why;

    // Ground type 1 is the water here: the stool now fits on 1,2 and no longer on the dry cell
    // 1,1.
    item("StumpStool")->groundType = 1;
    EXPECT_TRUE(layer().validObject(item("StumpStool"), 1, 2, 0));
    EXPECT_FALSE(layer().validObject(item("StumpStool"), 1, 1, 0));
}

TEST_F(TileGridTest, MovesAndTurnsOnlyToWhatFitsAndCoversWhatGivesWay) {
    loadFloor("~../...");
    TileObject* bench = layer().placeNew(item("OakBench"), 0, 0, 1);
    // Set on the prefab before the stool is placed, so that the bench may later push it out.
    item("StumpStool")->priority = 1;
    const Ref<TileObject> stool = layer().placeNew(item("StumpStool"), 0, 2);

    // The turn goes from 1 straight to 3, passing over a rotation that does not fit. The move to
    // 1,0 is then refused because of the water, and the bench stays where it was.
    layer().rotateObject(bench);
    layer().moveObject(bench, 1, 0);
    EXPECT_EQ(contents(), "StumpStool 0,2 r0; OakBench 0,0 r3; ");

    layer().moveObject(bench, 0, 1);
    // The covered stool is looked for only after a frame has passed, when the `Ref` to it must be
    // empty.
    frames(1);
    EXPECT_EQ(contents(), "OakBench 0,1 r3; ");
    EXPECT_FALSE(stool);
    EXPECT_FALSE(layer().getObject(0, 0));
    EXPECT_EQ(layer().getObject(0, 2), bench);
    EXPECT_EQ(bench->node().worldPosition(), Vec2(0.5f, 0.25f));
}

TEST(DrawOrder, PutsEachObjectAfterThoseThatItMayHide) {
    // `order` lists indices from the farthest object to the nearest, and a higher line or column
    // is farther away. In the last case the first object is both before and behind the second, so
    // neither can be ordered and only the third remains.
    const struct {
        const char* why;
        std::vector<Silhouette> objects;
        std::vector<int> order;
    } cases[] = {
        {"nothing", {}, {}},
        {"side by side, as listed", {{{{0, 1}}}, {{{1, 0}}}}, {0, 1}},
        {"a line behind", {{{{0, 0}}}, {{{1, 0}}}}, {1, 0}},
        {"a column behind", {{{{0, 0}}}, {{{0, 1}}}}, {1, 0}},
        {"too low to hide it", {{{{0, 0}}, 1}, {{{3, 3}}}}, {0, 1}},
        {"tall enough", {{{{0, 0}}, 2}, {{{3, 3}}}}, {1, 0}},
        {"a long one between two", {{{{0, 2}}}, {{{1, 0}, {1, 1}, {1, 2}}}, {{{2, 0}}}}, {2, 1, 0}},
        {"a ring is left out", {{{{0, 0}, {0, 2}}}, {{{0, 1}}}, {{{3, 0}}}}, {2}},
    };
    // Copies each case, because the cells are then mirrored in place. Flipping the columns (j
    // becomes 3 - j) together with the sign must leave the order unchanged.
    for (auto [why, objects, order] : cases) {
        EXPECT_EQ(solveDrawOrder(objects, 4, 4, 1), order) << why;
        for (Silhouette& object : objects)
            for (Cell& cell : object.cells)
                cell.j = 3 - cell.j;
        EXPECT_EQ(solveDrawOrder(objects, 4, 4, -1), order) << why << ", mirrored";
    }

    // One object more than the limit: the result is cut to `mostOrdered`.
    std::vector<Silhouette> row;
    for (int j = 0; j <= mostOrdered; ++j)
        row.push_back({{{0, j}}});
    EXPECT_EQ(solveDrawOrder(row, 1, mostOrdered + 1, 1).size(), mostOrdered);
}

// Doubled braces come out of `format` as single ones. Rows are separated by a backslash and an n,
// which YAML turns into a line break inside the quotes.
std::string layout(const std::string& rows, const std::string& objects = "{}") {
    return fmt::format(R"(
use: world/terrain
name: Area
TileLayout:
  palette: !include palettes/pinewood
  legend: {{L: {{object: Props/Lodge}}, W: {{object: Props/Pine, ground: "~"}}, T: {{object: Props/Pine, r: 1}}}}
  rows: "{}"
children:
  - name: Props
    children:
      - {{use: world/prop, name: Pine, with: {{sprite: props/common/pine}}}}
      - {{use: world/prop, name: Lodge, with: {{sprite: props/pinewood/lodge, size: 2}}}}
  - {{name: Objects, TileMapLayer: {}}})",
                       rows, objects);
}

TEST_F(TileGridTest, ACloneOfALayoutHasItsGroundAndItsFixedProps) {
    loadFloor(".");
    content.addDocument("area", layout("L L L L\\nL L L L\\nT ~ # ."));
    at("Floor").destroyNow();
    // Takes the name of the destroyed floor, since `layer()` finds its node by that path.
    stage().prefab("area")->clone(stage().root(), true).name = "Floor";
    frames(2);
    EXPECT_EQ(contents(), "Pine 0,0 r1; Lodge 1,0 r0; Lodge 1,2 r0; ");
    EXPECT_TRUE(layer().tileMap().loaded());
    // The point lies in cell 1,1, which belongs to a Lodge, yet the Pine in front is found: a
    // lookup by point does not go by the cell alone.
    EXPECT_EQ(layer().getObject(Vec2(0, 0.6f)), layer().getObject(0, 0));
    const auto& dry = at("Floor/Dry").require<SimpleMapLayer>();
    EXPECT_THAT((std::vector{dry.canPlace(0, 1), dry.canPlace(0, 2), dry.canPlace(0, 3)}),
                ElementsAre(true, false, false));
}

TEST_F(TileGridTest, TheContentCheckFindsBadLayouts) {
    std::string meadow;
    for (int row = 0; row < 16; ++row)
        meadow += "T...............\\n";
    // Complaints count rows from the top and from 1, unlike cells. The meadow has 16 fixed trees
    // and 240 free cells, hence 256; `mostAdded` caps the second part, so 235 gives 251.
    const std::pair<std::string, std::string> cases[] = {
        {layout("..\\n."), "row 2 has 1 cells"},
        {layout("..\\n.?"), "row 2, column 2: \"?\" is not in the legend"},
        {layout("L.\\nLL"), "row 2, column 1: \"L\" is not written on every cell"},
        {layout(".W"), "row 1, column 2: \"W\" cannot stand on that ground"},
        {layout(meadow), "could come to hold 256 objects"},
        {layout(meadow, "{mostAdded: 235}"), "could come to hold 251 objects"},
    };
    for (const auto& [yaml, complaint] : cases)
        EXPECT_THAT(complaintsAbout(yaml), HasSubstr(complaint));
    // 16 + 234 = 250 is the highest total that passes.
    EXPECT_EQ(complaintsAbout(layout(meadow, "{mostAdded: 234}")), "");
}

}  // namespace
