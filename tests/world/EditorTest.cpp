/*
 * Tests placing, selecting, moving and removing furniture by touch, and the camera that answers to
 * the same touches. The fixture builds a small floor and a bare interface from text, and gestures
 * reach Input as pointer paths in screen units. above turns a cell into a screen point for the
 * camera as it stands, so a point has to be asked for again once the camera has moved. Results are
 * read from the floor's contents, the item count and the camera.
 */
#include "core/Items/ItemsAttrs.h"
#include "engine/render/Camera.h"
#include "online/Account/MultiplayerSocial.h"
#include "tests/world/TileTest.h"
#include "world/Camera/MainCamera.h"
#include "world/Editor/Manager.h"

namespace {

struct EditorTest : TileTest {
    EditorTest() {
        // One chair is owned, stored before the floor loads. In the floor text the rows run from
        // the highest j down, so the ~ is cell 0,0, where no furniture can stand.
        store("itemsPineChair.c=", "1");
        loadFloor("..../..../..../~...", R"(
            - name: Ui
              Canvas: {}
              children:
                - name: Editor
                  anchor: fill
                  TapArea: {}
                  ManagerValues: {}
                  Manager: {values: ., border: 20, UIObjects: [Menu, Label], UIArea: Labels}
                - {name: Labels}
                - {name: Menu, active: false, TileObjectUI: {}}
                - {name: Label, active: false, TileObjectUI: {all: true}}
                - name: Entry
                  anchor: bottom-left
                  size: 200
                  TapArea: {}
                  DragDropObject: {name: PineChair, m: Editor, countText: Count, baseImage: Icon, controlBase: Labels}
                  children: [{name: Icon, Image: {}}, {name: Count, size: 40, Text: {}}])");
        frames(1);
    }

    static Input& input() { return Input::current(); }
    static Vec2 camera() { return Camera::main()->node().worldPosition(); }
    static int chairs() { return ItemsAttrs::get("PineChair")->count; }
    /// That many layout units above a cell's anchor.
    Vec2 above(int i, int j, float height) {
        // The height is added after the change to screen units, so it does not shrink or grow with
        // the zoom.
        return Camera::main()->worldToScreen(layer().tileMap().tileToPoint(i, j)) + Vec2(0, height);
    }

    // Each point gets a frame of its own, so that every move is handled. A path of one point is a
    // tap, and the second at the end lets movement settle.
    void gesture(const std::vector<Vec2>& path) {
        input().pointerDown(0, path.front());
        for (const Vec2 point : path) {
            input().pointerMove(0, point);
            frames(1);
        }
        input().pointerUp(0, path.back());
        wait(1);
    }
};

TEST_F(EditorTest, ThePaletteSpendsAnItemOnlyWhereItCanStandAndRemovingGivesItBack) {
    // The point of the icon where the sprite's pivot lies. Held there, the chair's anchor is right
    // under the pointer, and a release at above(i, j, 0) aims at that cell exactly.
    const Vec2 anchorOfIcon = at("Ui/Entry/Icon").worldRect().min +
                              at("Ui/Entry/Icon").rect().size() * ItemsAttrs::get("PineChair")->getSprite()->pivot;
    // Cell 0,0 cannot take the chair, so the icon returns and nothing is left in Labels.
    gesture({anchorOfIcon, above(0, 0, 0)});
    EXPECT_EQ(contents(), "");
    EXPECT_TRUE(at("Ui/Entry/Icon").isActive());
    EXPECT_EQ(at("Ui/Labels").childCount(), 0);

    gesture({anchorOfIcon, above(2, 1, 0)});
    // The only chair was placed at 2,1 by the drag before, so this one places nothing.
    gesture({anchorOfIcon, above(3, 3, 0)});
    EXPECT_EQ(contents(), "PineChair 2,1 r0; ");
    EXPECT_EQ(chairs(), 0);

    Manager::get()->colorSelect(0xff8000);
    // 0xff8000 splits into ff, 80 and 00, that is 255, 128 and 0, each divided by 255.
    EXPECT_EQ(Manager::get()->getSelect()->baseColor, (Color{1, 128 / 255.f, 0}));
    Manager::get()->removeSelect();
    EXPECT_EQ(contents(), "");
    EXPECT_EQ(chairs(), 1);
}

TEST_F(EditorTest, ATapSelectsTheFrontObjectAndOverlaysFollowIt) {
    item("Wardrobe")->UIactive = {true, true};
    TileObject* front = layer().placeNew(item("Wardrobe"), 1, 1);
    layer().placeNew(item("Bookcase"), 2, 2);
    frames(2);
    // This point is above the bookcase's cell, but the wardrobe at 1,1 stands in front of it and
    // covers the spot, so the tap goes to the wardrobe.
    gesture({above(2, 2, 40)});
    EXPECT_EQ(Manager::get()->getSelect(), front);
    EXPECT_FALSE(front->canChangeColor);
    EXPECT_TRUE(at("Ui/Menu").isActive());
    EXPECT_NEAR(at("Ui/Menu").worldPosition().x, above(1, 1, 0).x + 50, 20);
    EXPECT_EQ(at("Ui/Labels").childCount(), 1);

    // A tap on empty ground ends the selection, which hides the menu and removes the border.
    gesture({{1200, 700}});
    EXPECT_FALSE(at("Ui/Menu").isActive());
    EXPECT_EQ(front->border, 0);
    at("Floor").hide();
    frames(1);
    EXPECT_EQ(at("Ui/Labels").childCount(), 0);
}

TEST_F(EditorTest, ADragMovesAnObjectToItsLastValidCellButOnlyPansOnAVisit) {
    layer().placeNew(item("Wardrobe"), 2, 2);
    frames(2);
    // The path ends on 0,0, where nothing can stand, so the wardrobe stays on 1,0, the last cell
    // of the drag that could take it.
    gesture({above(2, 2, 60), above(1, 0, 60), above(0, 0, 60)});
    EXPECT_EQ(contents(), "Wardrobe 1,0 r0; ");

    // On a visit the same grip on the wardrobe moves the view: the object keeps its cell, and that
    // cell travels the 128 units of the drag on the screen.
    MultiplayerSocial::instance->viewUser.emplace();
    const Vec2 grip = above(1, 0, 60);
    gesture({grip, grip + Vec2(128, 0)});
    EXPECT_EQ(contents(), "Wardrobe 1,0 r0; ");
    EXPECT_NEAR(above(1, 0, 60).x, grip.x + 128, 8);
}

TEST_F(EditorTest, TheGroundStaysUnderTheFingerAtAnyShapeAndFrameRate) {
    // Limits this wide do not get in the way of the drags below.
    MainCamera::set({{-50, -50}, {50, 50}}, false);
    // To and fro, so that the cell stays on the screen.
    Vec2 way(300, -100);
    for (const auto& [width, height, seconds] : {std::tuple{1280, 720, frameSeconds},
                                                 {1024, 768, frameSeconds},
                                                 {2400, 1080, frameSeconds},
                                                 {1280, 720, 0.1f}}) {
        screen.resize(width, height);
        frames(1);
        const Vec2 from = above(2, 2, 0);
        input().pointerDown(0, from);
        for (int step = 1; step <= 10; ++step) {
            input().pointerMove(0, from + way * (step / 10.f));
            frames(1, seconds);
        }
        input().pointerUp(0, from + way);
        // Lets about a second pass after the release, ten frames at 0.1 s. The cell must then
        // still be where the finger left it, to within half a unit, so no glide may carry it on.
        frames(ceilToInt(1 / seconds), seconds);
        EXPECT_LT(lengthOf(above(2, 2, 0) - from - way), 0.5f) << width << "x" << height << " " << seconds;
        way = -way;
    }
}

TEST_F(EditorTest, TheCameraKeepsToItsZoomBandAndItsLimits) {
    MainCamera::setSize(2);
    input().pointerDown(0, {600, 600});
    input().pointerDown(1, {640, 600});
    // Fingers at the same spot leave the size alone. From 100 to 125 apart gives 2 * 100 / 125 =
    // 1.6. At 300 apart it would be 0.67 and is held at 1.5, and closing to 10 is held at 2.5.
    for (const auto& [x, size] :
         {std::pair{600.f, 2.f}, {700, 2}, {725, 1.6f}, {900, 1.5f}, {600, 1.5f}, {610, 2.5f}}) {
        input().pointerMove(1, {x, 600});
        frames(1);
        EXPECT_FLOAT_EQ(MainCamera::getSize(), size) << x;
    }

    MainCamera::setZoom(2);
    MainCamera::set({{10, 0}, {16, 3}}, false);
    // The size is half the height of the view, so limits 3 high bring the zoom of 2 down to 1.5
    // and put the camera in the middle, at y 1.5.
    EXPECT_FLOAT_EQ(MainCamera::getSize(), 1.5f);
    EXPECT_FLOAT_EQ(camera().y, 1.5f);
    EXPECT_GE(Camera::main()->view().min.x, 10);
    // A window that was very wide for a moment leaves the zoom as it was. The game keeps to 21:9 in it, whose view of
    // 7 by 3 the limits cut to 6 wide.
    screen.resize(8000, 720);
    frames(1);
    EXPECT_NEAR(Camera::main()->view().width(), 6, 1e-4f);
    EXPECT_NEAR(Camera::main()->view().height(), 3 * 6 / 7.f, 1e-4f);
    screen.resize(1280, 720);
    frames(1);
    EXPECT_FLOAT_EQ(MainCamera::getSize(), 1.5f);

    // The target lies outside the limits, and the camera still gets there and stays. Only
    // unlockMove brings the limits back, which set the left edge to 10 again.
    MainCamera::moveToPos({0, 0});
    wait(4);
    EXPECT_LT(lengthOf(camera()), 0.1f);
    MainCamera::unlockMove();
    frames(1);
    EXPECT_FLOAT_EQ(Camera::main()->view().min.x, 10);

    // A wheel notch or a pinch while the limits cut the view goes from the player's zoom.
    input().pointerUp(0, {600, 600});
    input().pointerUp(1, {610, 600});
    MainCamera::set({{-10, -3}, {10, 3}}, true);
    screen.resize(8000, 720);
    frames(2);
    MainCamera::scroll({0, 1});
    input().pointerDown(0, {600, 600});
    input().pointerDown(1, {690, 600});
    // The last step alone changes the size, from 110 to 120 apart. It starts from the 1.75 that
    // the wheel notch left, so the result is 1.75 * 110 / 120, about 1.6.
    for (const float x : {700.f, 710.f, 720.f}) {
        input().pointerMove(1, {x, 600});
        frames(1);
    }
    input().pointerUp(0, {600, 600});
    input().pointerUp(1, {720, 600});
    screen.resize(1280, 720);
    frames(1);
    EXPECT_FLOAT_EQ(MainCamera::getSize(), 1.75f * 110 / 120);
}

}  // namespace
