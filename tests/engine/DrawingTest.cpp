/*
 * Checks drawing from sprites in a scene down to pixels on the card. DrawingTest writes its art to
 * a folder, opens a headless window and lets a Renderer build a list of quads, batch it and paint
 * it; tests read the frame back or count quads, batches and textures. Other tests drive Atlas and
 * Batcher directly with painters that count or remember what they are sent. As decoding can run
 * beside the frames, such tests poll with a limit and must ask for the picture again while they
 * wait.
 */
#include "engine/assets/SpriteLibrary.h"
#include "engine/backend/Png.h"
#include "engine/backend/Window.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Interface.h"
#include "tests/engine/StageTest.h"

#include <malloc.h>

#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>

using testing::ElementsAre;

namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, white{1, 1, 1}, black{0, 0, 0};

/// A folder with two sprites of a world unit square with its pivot at the bottom left. Of "corner" the bottom left
/// quarter alone is painted, white; "checks" is black and white pixels by turns, so that any level but its finest is
/// grey. "large" is grey, and large enough for a texture of its own.
class TestArt {
protected:
    // All the files must be complete when this constructor returns, because the next base of
    // DrawingTest is given an index of the folder.
    TestArt() {
        std::filesystem::create_directories(folder);
        // Only the 128 by 128 block is filled below; the tests rely on the rest of the bitmap
        // being transparent, so that the background shows through it.
        Bitmap bitmap(256, 256), checks(256, 256);
        for (int y = 0; y < 128; ++y)
            std::fill_n(&bitmap.at(0, y), 128, Pixel{255, 255, 255, 255});
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                checks.at(x, y) = (x + y) % 2 ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255};
        savePng(bitmap, folder / "corner.png");
        savePng(checks, folder / "checks.png");
        Bitmap large(800, 800);
        std::ranges::fill(large.pixels, Pixel{128, 128, 128, 255});
        savePng(large, folder / "large.png");
        std::ofstream(folder / "sprites.tsv") << "corner\t128\t128\t0\t128\t0\t0\t0\t0\n"
                                              << "checks\t128\t128\t0\t128\t0\t0\t0\t0\n"
                                              << "large\t400\t400\t0\t400\t0\t0\t0\t0\n";
        std::ofstream(folder / "index.tsv") << "sprite\tcorner\tcorner.png\nsprite\tchecks\tchecks.png\n"
                                            << "sprite\tlarge\tlarge.png\ntable\tsprites\tsprites.tsv\n";
    }

    ~TestArt() { std::filesystem::remove_all(folder); }

    // The process number keeps test processes that run side by side out of each other's folder,
    // which the destructor deletes whole.
    const std::filesystem::path folder = testing::TempDir() + "drawing-test-" + std::to_string(getpid());
};

/// Counts the textures that live on the card, and leaves the painting to the card.
class CountingPainter final : public Painter {
public:
    // Only a reference is kept, so the real painter must outlive this one.
    explicit CountingPainter(Painter& card) : card(card) {}

    TextureId createTexture(int width, int height) override {
        ++textures;
        return card.createTexture(width, height);
    }
    void upload(TextureId texture, int x, int y, const Bitmap& bitmap) override { card.upload(texture, x, y, bitmap); }
    void copy(TextureId from, const PixelBox& box, TextureId to, int x, int y) override {
        card.copy(from, box, to, x, y);
    }
    void destroyTexture(TextureId texture) override {
        --textures;
        card.destroyTexture(texture);
    }
    void paint(const Pass& pass) override { card.paint(pass); }
    Bitmap readScreen(int width, int height) override { return card.readScreen(width, height); }

    int textures = 0;

private:
    Painter& card;
};

/// Keeps what is uploaded in memory, and paints nothing. What reaches a texture that is gone throws.
class MemoryPainter final : public Painter {
public:
    TextureId createTexture(int width, int height) override {
        // Numbers start at 1 and are not used again. A stale number thus cannot reach a newer
        // texture, and 0 can stand for no texture at all.
        textures.emplace(++lastTexture, Bitmap(width, height));
        return lastTexture;
    }
    void upload(TextureId texture, int x, int y, const Bitmap& bitmap) override {
        uploadBytes.push_back(std::int64_t(bitmap.pixels.size() * sizeof(Pixel)));
        put(texture, x, y, bitmap);
    }
    void copy(TextureId from, const PixelBox& box, TextureId to, int x, int y) override {
        // The crop is a separate bitmap, so the source is read in full before the target is
        // written, even if both are the same texture.
        put(to, x, y, textures.at(from).cropped(box));
    }
    void destroyTexture(TextureId texture) override { textures.erase(texture); }
    void paint(const Pass&) override {}
    Bitmap readScreen(int width, int height) override { return Bitmap(width, height); }

    std::map<TextureId, Bitmap> textures;
    std::vector<std::int64_t> uploadBytes;  ///< Of each upload, in turn.

private:
    void put(TextureId texture, int x, int y, const Bitmap& bitmap) {
        Bitmap& target = textures.at(texture);
        for (int row = 0; row < bitmap.height; ++row)
            for (int column = 0; column < bitmap.width; ++column)
                target.at(x + column, y + row) = bitmap.at(column, row);
    }

    TextureId lastTexture = 0;
};

bool isSame(const Bitmap& a, const Bitmap& b) {
    // The sizes are compared first, so that memcmp reads no further than either bitmap goes.
    return a.width == b.width && a.height == b.height &&
           std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(Pixel)) == 0;
}

/// Every pixel of it differs from its neighbours, inside a clear margin that many pixels wide.
class Pattern final : public Picture {
public:
    Pattern(int width, int height, int margin) : Picture(Vec2(float(width), float(height))), margin(margin) {}

    // The level is ignored: each call gives the full size. Colours wrap at 256, as at (300, 2),
    // where they are 44, 2 and 2102 - 2048 = 54, but a step to the side or up still changes at
    // least one of them.
    Bitmap render(int) const override {
        Bitmap bitmap(int(pixelSize().x), int(pixelSize().y));
        for (int y = margin; y < bitmap.height - margin; ++y)
            for (int x = margin; x < bitmap.width - margin; ++x)
                bitmap.at(x, y) = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(x * 7 + y), 255};
        return bitmap;
    }

private:
    int margin;
};

/// A square of one colour.
class Swatch final : public Picture {
public:
    Swatch(int side, Color color) : Picture(Vec2(float(side))), color(color) {}

    Bitmap render(int level) const override {
        // Each level halves the side, so a swatch of 2048 pixels is 1024 at level 1. The shift
        // rounds down.
        Bitmap bitmap(int(pixelSize().x) >> level, int(pixelSize().y) >> level);
        std::ranges::fill(bitmap.pixels, Pixel{std::uint8_t(color.r * 255), std::uint8_t(color.g * 255),
                                               std::uint8_t(color.b * 255), 255});
        return bitmap;
    }

private:
    Color color;
};

/// The camera shows the world's origin at (640, 360), at 128 pixels to the world unit.
class DrawingTest : protected TestArt, public StageTest {
protected:
    // TestArt is the first base and is therefore built before StageTest, whose index needs the
    // files to be there.
    DrawingTest() : StageTest(ResourceIndex(folder)) {}

    void loadWorld(const std::string& nodes) {
        // The nodes continue the list of children that the camera opens, so each must start with a
        // dash in the first column. The camera's blue is what a pixel shows where nothing is
        // painted.
        load("children:\n- {name: Camera, Camera: {background: '#0000ff'}}\n" + nodes);
    }

    void expectPixels(std::initializer_list<std::pair<Vec2, Color>> expected) {
        // One frame is drawn for the whole list of points, counted in pixels from the bottom left.
        // The colours are compared as hex, at the precision in which the screen stores them.
        const Bitmap frame = renderer.snapshot();
        for (const auto& [point, color] : expected) {
            const Pixel pixel = frame.at(int(point.x), int(point.y));
            EXPECT_EQ((Color{pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f}.toHex()), color.toHex())
                << point.x << ", " << point.y;
        }
    }

    Screen screen;
    Window window{{.headless = true}};
    std::function<void(DrawList&)> overlay = [](DrawList&) {};
    // The lambda looks the overlay up at each call, so a test can replace it after the renderer
    // was made. Members are built in the order of their declaration, so the window must stay above
    // the renderer that uses it.
    Renderer renderer{window, [this](DrawList& list) { overlay(list); }};
};

TEST_F(DrawingTest, SpritesAreCheckedAgainstTheIndexAndHoldPixelsOnlyWhileRead) {
    // Sprites are found by their name in the index, so another spelling of the path to the same
    // file finds nothing.
    EXPECT_FALSE(SpriteRef::find("./corner"));
    EXPECT_THROW(loadWorld("- {name: A, SpriteRenderer: {sprite: cornet}}"), ContentError);

    loadWorld("- {name: A, SpriteRenderer: {sprite: corner}}");
    const SpriteRef corner = SpriteRef::find("corner");
    // Listing a sprite for drawing does not need its pixels; only the call of pixelAt below brings
    // them into memory.
    EXPECT_EQ(renderer.build().quads().size(), 1u);
    EXPECT_FALSE(corner->holdsPixels());
    EXPECT_EQ(corner->pixelAt({0.25f, 0.25f}), white);
    EXPECT_EQ(corner->pixelAt({0.25f, 0.75f}).a, 0);
    // The release is asked for twice, since pixels read since the last one may outlive the first.
    renderer.releaseUnused();
    renderer.releaseUnused();
    EXPECT_FALSE(corner->holdsPixels());
}

TEST_F(DrawingTest, ASpriteDecodedInTheFrameThatShowsItKeepsOnlyWhatIsOnTheCard) {
    loadWorld("");
    const SpriteRef corner = SpriteRef::find("corner");
    // The quad covers 128 pixels, so the white quarter ends at 64: (30, 30) is white, and at (100,
    // 100) the blue background shows through.
    overlay = [&](DrawList& list) { list.add(corner.get(), {}, {Vec2(0), Vec2(128)}); };
    expectPixels({{{30, 30}, white}, {{100, 100}, blue}});
    EXPECT_FALSE(corner->holdsPixels());
    // Reading a pixel after the picture has gone to the card decodes the file again, and from then
    // on the sprite holds its pixels.
    EXPECT_EQ(corner->pixelAt({0.25f, 0.25f}), white);
    EXPECT_TRUE(corner->holdsPixels());
}

TEST_F(DrawingTest, ASpriteThatScrollsInWasDecodedAhead) {
    loadWorld("");
    const SpriteRef corner = SpriteRef::find("corner");
    // The quad reaches from -200 up to -72, wholly below the screen, but close enough to be made
    // ready. When it moves in, the frame shows it at once, without leaving decoded pixels behind.
    Vec2 origin(0, -200);
    overlay = [&](DrawList& list) { list.add(corner.get(), {}, {origin, origin + 128.f}); };
    expectPixels({{{30, 30}, blue}});
    origin = Vec2(0);
    expectPixels({{{30, 30}, white}, {{100, 100}, blue}});
    EXPECT_FALSE(corner->holdsPixels());
}

/// Counts what an atlas loads, without a graphics card.
/// A card that only counts what is sent to it.
class UploadCounter final : public Painter {
public:
    int uploads = 0;

    // Each texture gets a number of its own, starting at 1, although nothing is stored under it.
    TextureId createTexture(int, int) override { return ++textures; }
    void upload(TextureId, int, int, const Bitmap&) override { ++uploads; }
    void copy(TextureId, const PixelBox&, TextureId, int, int) override {}
    void destroyTexture(TextureId) override {}
    void paint(const Pass&) override {}
    Bitmap readScreen(int, int) override { return {}; }

private:
    TextureId textures = 0;
};

/// A picture made in memory, as a glyph is.
class Square final : public Picture {
public:
    Square() : Picture(Vec2(60)) {}
    Bitmap render(int) const override {
        Bitmap bitmap(60, 60);
        std::ranges::fill(bitmap.pixels, Pixel{255, 255, 255, 255});
        return bitmap;
    }
};

TEST(Atlas, PicturesMadeInMemoryAreMadeAheadAFewAFrame) {
    UploadCounter painter;
    Atlas atlas(painter);
    const std::array<Square, 4> squares;
    // The numbers are running totals. The first frame loads three of the four squares; the second
    // has only the fourth left to do, as asking again for a loaded one uploads nothing.
    for (const int loaded : {3, 4}) {
        atlas.nextFrame();
        for (const Square& square : squares)
            atlas.prepare(square, 0);
        EXPECT_EQ(painter.uploads, loaded);
    }
    EXPECT_TRUE(atlas.find(squares[0], 0).isOpaque);
    // A square that was prepared is found without another upload.
    EXPECT_EQ(painter.uploads, 4);
}

TEST(Bitmap, ACropRepeatsTheEdgesBeyondThePicture) {
    Bitmap bitmap(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            bitmap.at(x, y) = {std::uint8_t(x), std::uint8_t(y), 0, 255};
    // The boxes lie inside the picture, around it, over its right and upper edges, and wholly to
    // its left. In the last, columns -3 and -2 both repeat column 0, as red holds the column and
    // green the row.
    for (const PixelBox box :
         {PixelBox{1, 0, 2, 2}, PixelBox{-2, -1, 7, 4}, PixelBox{2, 1, 3, 1}, PixelBox{-3, 0, 2, 1}}) {
        const Bitmap crop = bitmap.cropped(box);
        ASSERT_EQ(crop.pixels.size(), std::size_t(box.width * box.height));
        for (int y = 0; y < box.height; ++y) {
            for (int x = 0; x < box.width; ++x) {
                EXPECT_EQ(crop.at(x, y).r, std::clamp(box.x + x, 0, 2)) << box.x << ", " << x;
                EXPECT_EQ(crop.at(x, y).g, std::clamp(box.y + y, 0, 1)) << box.y << ", " << y;
            }
        }
    }
}

TEST_F(DrawingTest, AWorldThatTheInterfaceHidesIsLeftOutAndNowAndThenKeptOnTheCard) {
    loadWorld("- {name: A, SpriteRenderer: {sprite: corner}}");
    float alpha = 1;
    // The rectangle reaches past the screen on all sides, so while it is opaque nothing of the
    // world can be seen.
    overlay = [&](DrawList& list) { list.add(nullptr, {}, {Vec2(-10), Vec2(1300, 800)}, red.withAlpha(alpha)); };
    expectPixels({{{660, 380}, red}});
    int withWorld = 0, kept = 0;
    for (int frame = 0; frame < 1210; ++frame) {  // Twenty seconds and a little.
        stage.frame(frameSeconds);
        const DrawList& list = renderer.build();
        withWorld += list.quads().size() > 1;
        // In these frames the list carries pictures that are hidden but should stay on the card.
        // Two such frames in about twenty seconds mean that the world is walked for this only once
        // in a long while.
        kept += !list.behind().empty();
        renderer.batch();
    }
    EXPECT_EQ(withWorld, 0);
    EXPECT_EQ(kept, 2);
    // Half transparent, the overlay lets the world through, so the sprite has to be listed again
    // beside it.
    alpha = 0.5f;
    EXPECT_EQ(renderer.build().quads().size(), 2u);
}

TEST(Atlas, WhatIsKeptStaysOnTheCardAndWhatIsNotThereIsNotLoadedForIt) {
    UploadCounter painter;
    Atlas atlas(painter);
    const Square there, away;
    atlas.nextFrame();
    atlas.find(there, 0);
    for (int frame = 0; frame < 100; ++frame) {
        atlas.nextFrame();
        atlas.keep(there, 0);
        atlas.keep(away, 0);
    }
    // The square was kept in each frame and so does not count as idle after a hundred of them. The
    // single upload below shows that it was not loaded again, and that keeping the other one did
    // not load it at all.
    EXPECT_FALSE(atlas.releaseIdle(10, 10));
    atlas.find(there, 0);
    EXPECT_EQ(painter.uploads, 1);
}

TEST_F(DrawingTest, ADecodeStillAskedForOutlivesAReleaseAndOneNoLongerAskedForGoes) {
    loadWorld("");
    const Sprite &corner = *SpriteRef::find("corner"), &checks = *SpriteRef::find("checks");
    for (const bool isAsked : {true, false}) {
        SCOPED_TRACE(isAsked);
        UploadCounter painter;
        Atlas atlas(painter);
        atlas.nextFrame();
        // Three decodes are begun, but the loop below goes on asking only for the first. The
        // others finish unseen and wait for someone to ask for them.
        atlas.prepare(checks, 0);
        atlas.prepare(checks, 1);
        atlas.prepare(corner, 0);
        for (int frame = 0; frame < 2000 && painter.uploads == 0; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            atlas.nextFrame();
            atlas.prepare(checks, 0);
        }
        ASSERT_EQ(painter.uploads, 1);
        // Time for the other two decodes to end, begun with that one's.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // These frames pass without any request, so that the two waiting decodes count as old by
        // the time of the release.
        for (int frame = 0; frame < 20; ++frame)
            atlas.nextFrame();
        // One decoded picture is loaded a frame: this one's turn has not come when the release does.
        atlas.prepare(checks, 1);
        if (isAsked)
            atlas.prepare(corner, 0);
        ASSERT_EQ(painter.uploads, 2);
        atlas.releaseIdle(100, 10);
        atlas.find(corner, 0);
        // If the corner was asked for just before the release, its decoded pixels were still there
        // to be loaded. If not, they were dropped, and find had to decode the file in place.
        EXPECT_EQ(atlas.hasDecodedHere(), !isAsked);
    }
}

TEST_F(DrawingTest, ArtUndrawnForHalfAMinuteOfPlayGoesAtAnyFrameRate) {
    // A frame of a sixtieth and one of a quarter of a second must give the same result, which a
    // limit counted in frames could not do.
    for (const float seconds : {1.f / 60, 1.f / 4}) {
        SCOPED_TRACE(seconds);
        loadWorld("- {name: A, SpriteRenderer: {sprite: corner}}");
        renderer.build();
        renderer.batch();
        at("A").hide();
        const auto heldAfter = [&](float played) {
            for (float elapsed = 0; elapsed < played; elapsed += seconds) {
                stage.frame(seconds);
                renderer.build();
                renderer.batch();
            }
            return renderer.atlas()->holding().bytes();
        };
        // The two calls add up: the art is still held after 28 seconds without being drawn, and is
        // gone after 34, on either side of the half minute.
        EXPECT_GT(heldAfter(28), 0);
        EXPECT_EQ(heldAfter(6), 0);
    }
}

TEST_F(DrawingTest, AWorldNodeKeptWhileHiddenHoldsItsArtUntilItShowsAgain) {
    const auto texturesAfter = [&](float seconds) {
        for (float elapsed = 0; elapsed < seconds; elapsed += frameSeconds) {
            // Batching matters here as well as building, since it is what moves the atlas on to
            // its next frame and lets it release art.
            stage.frame(frameSeconds);
            renderer.build();
            renderer.batch();
        }
        return renderer.atlas()->holding().ownTextures;
    };
    for (const bool isKept : {true, false}) {
        SCOPED_TRACE(isKept);
        // Large enough on the screen for a texture of its own.
        loadWorld("- {name: A, children: [{name: Picture, scale: 4, SpriteRenderer: {sprite: large}}]}");
        ASSERT_EQ(texturesAfter(1), 1);
        at("A").hide();
        if (isKept)
            renderer.keepWhileHidden(at("A"));
        // Forty seconds are well past the half minute after which undrawn art goes, so a texture
        // that is left was kept on purpose.
        EXPECT_EQ(texturesAfter(40), isKept ? 1 : 0);
        // Once it has shown again, it is like the rest of the world.
        at("A").show();
        EXPECT_EQ(texturesAfter(1), 1);
        at("A").hide();
        // The request covered one hiding only. Now that the node has been shown in between, hiding
        // it lets the art go as usual.
        EXPECT_EQ(texturesAfter(40), 0);
    }
    // What was switched off did not show.
    at("A").show();
    ASSERT_EQ(texturesAfter(1), 1);
    // The renderer is switched off before its node is hidden, so its picture was not showing at
    // that moment and is not among what is kept.
    at("A/Picture").require<SpriteRenderer>().setEnabled(false);
    at("A").hide();
    renderer.keepWhileHidden(at("A"));
    EXPECT_EQ(texturesAfter(40), 0);
}

TEST_F(DrawingTest, AShrinkingSpriteShowsItsFinerLevelUntilTheNewOneIsDecoded) {
    loadWorld("");
    const SpriteRef corner = SpriteRef::find("corner");
    float side = 256;
    overlay = [&](DrawList& list) { list.add(corner.get(), {}, {Vec2(0), Vec2(side)}); };
    expectPixels({{{100, 100}, white}, {{200, 200}, blue}});
    // Two releases make sure that no decoded pixels are left from the first frame, only the
    // texture on the card.
    renderer.releaseUnused();
    renderer.releaseUnused();
    side = 32;
    // At 32 pixels the white quarter ends at 16, so (10, 10) is white and (24, 24) is clear. The
    // finer level already on the card is scaled down for this, and nothing is decoded within the
    // frame.
    expectPixels({{{10, 10}, white}, {{24, 24}, blue}});
    EXPECT_FALSE(corner->holdsPixels());
}

TEST_F(DrawingTest, AGrowingSpriteShowsItsCoarserLevelUntilTheFinerOneIsDecoded) {
    loadWorld("");
    const SpriteRef checks = SpriteRef::find("checks");
    float side = 128;
    overlay = [&](DrawList& list) { list.add(checks.get(), {}, {Vec2(0), Vec2(side)}); };
    const auto isSharp = [&] {
        const Bitmap frame = renderer.snapshot();
        // The two pixels lie side by side and are black and white at the finest level. At a
        // coarser one both are the same grey.
        return frame.at(100, 100).r != frame.at(101, 100).r;
    };
    EXPECT_FALSE(isSharp());
    side = 256;
    EXPECT_FALSE(isSharp()) << "the finest level was decoded in the frame";
    bool sharpened = false;
    // Each try draws a frame, which also asks for the finer level again. The limit of 2000 lets
    // the test fail instead of hanging if the level does not arrive.
    for (int tries = 0; tries < 2000 && !sharpened; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sharpened = isSharp();
    }
    EXPECT_TRUE(sharpened);
}

TEST_F(DrawingTest, AHiddenMenuKeptReadyWasDecodedAhead) {
    loadWorld("- {name: Ui, Canvas: {}, children: [{name: Menu, active: false, size: 128, children: "
              "[{name: Picture, anchor: fill, Image: {sprite: corner}}]}]}");
    Interface interface;
    overlay = [&](DrawList& list) {
        // The layout has to come before the drawing, which takes the places of the widgets from
        // it.
        interface.layOut();
        interface.draw(list);
    };
    Node& menu = at("Ui/Menu");
    interface.keepReady(menu);
    expectPixels({{{600, 320}, blue}});
    menu.show();
    // The menu is 128 units wide and centred on (640, 360), so it starts at (576, 296). Its white
    // quarter ends at the centre: (600, 320) lies inside it, and (680, 400) in the clear part.
    expectPixels({{{600, 320}, white}, {{680, 400}, blue}});
    EXPECT_FALSE(SpriteRef::find("corner")->holdsPixels());
}

TEST_F(DrawingTest, AMenuOnItsWayHasWhatItWillShowReadyUntilItShows) {
    loadWorld("- {name: Ui, Canvas: {}, children: [{name: Menu, active: false, size: 400, children: ["
              "{name: Backdrop, anchor: fill, Image: {sprite: large}},"
              "{name: BelowTheScreen, position: [0, -2000], size: 64, Image: {sprite: corner}},"
              "{name: OtherTab, active: false, anchor: fill, Image: {sprite: corner}}]}]}");
    Interface interface;
    const auto upcoming = [&] {
        // Only the upcoming pictures are collected, which are listed to be made ready and not to
        // be seen.
        DrawList list;
        interface.layOut();
        interface.draw(list);
        std::vector<const Picture*> pictures;
        for (const Quad& quad : list.upcoming())
            pictures.push_back(quad.picture);
        return pictures;
    };
    Node& menu = at("Ui/Menu");
    interface.keepShownReady(menu);
    const std::vector<const Picture*> backdrop{SpriteRef::find("large").get()};
    // Just the backdrop is expected: one image would lie below the screen, and the other belongs
    // to an inactive node that would not show with the menu. The second call checks that the
    // request lasts for more than one frame.
    EXPECT_EQ(upcoming(), backdrop);
    EXPECT_EQ(upcoming(), backdrop);
    menu.show();
    // The result is of no interest, but the interface has to draw once while the menu is visible
    // in order to end the request.
    upcoming();
    menu.hide();
    EXPECT_TRUE(upcoming().empty()) << "still kept after it was shown";
}

TEST_F(DrawingTest, AnExpectedSpriteIsDecodedAsideAndKeptWhileExpected) {
    loadWorld("");
    const SpriteRef corner = SpriteRef::find("corner");
    SpriteLibrary& library = Content::current().sprites();
    for (int tries = 0; tries < 2000 && !corner->holdsPixels(); ++tries) {
        // The expectation is renewed on each turn, as it lapses when it is not repeated and the
        // pixels could then be let go.
        library.expect(*corner);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(corner->holdsPixels());
    EXPECT_EQ(corner->pixelAt({0.25f, 0.25f}), white);
    for (int release = 0; release < 3; ++release) {
        renderer.releaseUnused();
        // Renewed after each release, the expectation keeps the pixels through three of them. Two
        // releases in a row without it are enough to free them.
        library.expect(*corner);
    }
    EXPECT_TRUE(corner->holdsPixels());
    renderer.releaseUnused();
    renderer.releaseUnused();
    EXPECT_FALSE(corner->holdsPixels());
}

TEST_F(DrawingTest, PixelsDecodedForASpriteThatIsNoLongerExpectedAreFreed) {
    loadWorld("");
    const SpriteRef corner = SpriteRef::find("corner");
    SpriteLibrary& library = Content::current().sprites();
    library.expect(*corner);
    ASSERT_EQ(library.decodesWaiting(), 1);
    for (int tries = 0; tries < 2000 && library.decodesWaiting() > 0; ++tries) {
        // The sprite is not expected again here, so the releases can discard the decode when it
        // ends. Stopping at zero waiting decodes shows that it was taken off the list and not
        // merely left to lie there.
        renderer.releaseUnused();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(library.decodesWaiting(), 0);
    EXPECT_FALSE(corner->holdsPixels());
}

TEST_F(DrawingTest, TheWorldIsCulledAndSortedByLayerOrderAndTree) {
    loadWorld(R"(
- {name: A, SpriteRenderer: {sprite: corner, color: '#ff0000', sortingOrder: 5}}
- {name: B, SpriteRenderer: {sprite: corner, color: '#00ff00', sortingOrder: -5}}
- {name: C, SpriteRenderer: {sprite: corner, color: '#0000ff', sortingOrder: 5}}
- {name: D, SpriteRenderer: {sprite: corner, sortingLayer: Ground, sortingOrder: 99}}
- {name: Far, position: [5.1, 0], SpriteRenderer: {sprite: corner}}
- {name: Off, SpriteRenderer: {sprite: corner, enabled: false}})");
    const auto colors = [this] {
        std::vector<Color> drawn;
        for (const Quad& quad : renderer.build().quads())
            drawn.push_back(quad.color);
        return drawn;
    };
    // Ground lies under the default layer, so D comes first in spite of its order of 99. B follows
    // with -5, and A and C share 5 and keep their order in the tree. Far starts at 5.1 units, just
    // beyond the 640 / 128 = 5 that the screen reaches to the right.
    EXPECT_THAT(colors(), ElementsAre(white, green, red, blue));
    at("B").require<SpriteRenderer>().sortingOrder = 6;
    EXPECT_THAT(colors(), ElementsAre(white, red, blue, green));
    at("A").destroyNow();
    EXPECT_THAT(colors(), ElementsAre(white, blue, green));
}

TEST_F(DrawingTest, TheWorldStaysInOrderAsSpritesAreShownHiddenMovedAndReordered) {
    // Each sprite's red is its number, so that the quads tell the order back. Few orders, so that ties abound.
    loadWorld("");
    Node& world = stage.root().addChild("World");
    constexpr int count = 60;
    for (int number = 0; number < count; ++number) {
        auto& sprite = world.addChild("Sprite").add<SpriteRenderer>();
        sprite.sprite = SpriteRef::find("corner");
        // Number 37, for example, becomes a red of 37 / 255, and numberOf rounds it back to 37
        // even if the division was not exact.
        sprite.color = {number / 255.f, 0, 0};
    }
    const auto numberOf = [](Color color) { return int(std::lround(color.r * 255)); };
    const auto drawn = [&] {
        std::vector<int> numbers;
        for (const Quad& quad : renderer.build().quads())
            numbers.push_back(numberOf(quad.color));
        return numbers;
    };
    // The right order is worked out afresh each time from the nodes themselves, to compare with
    // whatever the renderer carries over between frames. Places in the tree are unique, so the
    // number at the end of the tuple does not decide a comparison.
    const auto expected = [&] {
        std::vector<std::tuple<SortingLayer, int, int, int>> shown;  // layer, order, place in the tree, number
        for (int place = 0; place < world.childCount(); ++place)
            if (const Node& node = world.child(place); node.isActive()) {
                const auto& sprite = node.require<SpriteRenderer>();
                shown.emplace_back(sprite.sortingLayer, sprite.sortingOrder, place, numberOf(sprite.color));
            }
        std::ranges::sort(shown);
        std::vector<int> numbers;
        for (const auto& each : shown)
            numbers.push_back(std::get<3>(each));
        return numbers;
    };
    for (int round = 0; round < 40; ++round) {
        for (int change = 0; change < 3; ++change) {
            Node& node = world.child(stage.random.below(count));
            auto& sprite = node.require<SpriteRenderer>();
            // A change shows or hides a node, moves it among its siblings, or gives it another
            // order or layer. With six orders for sixty sprites, the place in the tree has to
            // settle many ties.
            switch (stage.random.below(4)) {
            case 0: node.setActive(!node.isActive()); break;
            case 1: node.setSiblingIndex(stage.random.below(count)); break;
            case 2: sprite.sortingOrder = stage.random.below(6); break;
            default: sprite.sortingLayer = stage.random.below(2) ? SortingLayer::Ground : SortingLayer::Default;
            }
        }
        if (round % 10 == 9)  // now and then everything moves at once
            for (int place = 0; place < count; ++place)
                world.child(place).require<SpriteRenderer>().sortingOrder = stage.random.below(6);
        frames(1);
        ASSERT_EQ(drawn(), expected()) << "round " << round;
    }
}

TEST_F(DrawingTest, PivotsFlipsTilesAndMaterialsReachTheScreen) {
    loadWorld(R"(
- {name: Lit, SpriteRenderer: {sprite: corner}}
- {name: Lamp, position: [-1, 0], SpriteRenderer: {sprite: corner, flipX: true, material: {shadeless: 1}}}
- {name: Tiles, position: [0, -1.5], SpriteRenderer: {sprite: corner, tiledSize: [1000, 1]}}
- name: Selected
  position: [1, 0]
  SpriteRenderer: {sprite: corner, material: {overColor: '#00ff00', borderColor: '#000000', borderSize: 1.5}})");
    Lighting::current().lightColor = red;
    // The painted quarters are 64 pixels wide. Lit covers 640 to 704 and takes the red light. Lamp
    // is mirrored about 512, so 480 is painted and 520 is not, and it stays white without shading.
    // The tiles repeat every 128 pixels: 20 falls in a painted half, as does 1180 - 1152 = 28, and
    // 100 in a clear one. Selected ends at 832, so 834 is on its border and 840 beyond it.
    expectPixels({{{641, 361}, red},
                  {{702, 422}, red},
                  {{706, 400}, blue},
                  {{680, 426}, blue},
                  {{638, 400}, blue},
                  {{480, 400}, white},
                  {{520, 400}, blue},
                  {{20, 130}, red},
                  {{100, 130}, blue},
                  {{1180, 130}, red},
                  {{800, 400}, green},
                  {{834, 400}, black},
                  {{840, 400}, blue}});

    renderer.build();
    EXPECT_EQ(renderer.batch().batches.size(), 3u) << "plain, outline and over-colour";
}

TEST_F(DrawingTest, AClippedRenderTextureShowsTheWorldOverAnOpaqueBackdrop) {
    loadWorld("- {name: A, SpriteRenderer: {sprite: corner}}\n- {name: Top, Camera: {background: '#00ff00'}}");
    // With a target set, this camera draws into the texture and not onto the screen, and the
    // overlay can then place its view like any other picture.
    const auto texture = at("Top").require<Camera>().target = std::make_shared<RenderTexture>();
    overlay = [&](DrawList& list) {
        list.add(nullptr, {}, screen.rect(), red);
        // The clip applies to what is added after it: the red still fills the screen, while the
        // texture ends at 680. So (690, 400) is red, although the sprite in the texture reaches
        // 704.
        list.clip = {{0, 0}, {680, 720}};
        list.add(texture.get(), {}, screen.rect());
    };
    for (int round = 0; round < 2; ++round) {
        expectPixels({{{660, 400}, white}, {{660, 320}, green}, {{690, 400}, red}});
        // The release between the rounds must not take the texture, which the second round shows
        // again.
        renderer.releaseUnused();
    }
    // Two quads of four vertices each: the red one and the view.
    EXPECT_EQ(renderer.batch().vertices.size(), 2u * 4) << "the hidden world is not painted";
}

TEST_F(DrawingTest, PagesSampledByPassesIntoTexturesLeaveMemoryWhenDeleted) {
    Painter& painter = window.painter();
    const auto heapMegabytes = [] {
        // The sum counts what is in use in the ordinary heap and in blocks mapped on their own, as
        // large allocations are. Without the second part, pages of this size could go unnoticed.
        const struct mallinfo2 heap = mallinfo2();
        return double(heap.uordblks + heap.hblkhd) / (1 << 20);
    };
    const double before = heapMegabytes();
    const std::array targets{painter.createTexture(256, 256), painter.createTexture(256, 256)};
    std::vector<TextureId> pages;
    // Eight pages of 2048 * 2048 * 4 bytes are 128 MB. If the heap has grown by less than 100, the
    // textures are kept elsewhere and this measure can say nothing about them.
    for (int page = 0; page < 8; ++page) {
        pages.push_back(painter.createTexture(2048, 2048));
        painter.upload(pages.back(), 0, 0, Bitmap(8, 8));
    }
    if (heapMegabytes() - before < 100)
        GTEST_SKIP() << "this driver keeps its textures out of the process's heap";
    // A square of `side` pixels that samples `texture`.
    const auto square = [](TextureId texture, float side) {
        Pass pass;
        // The remainder and the quotient by 2 count through (0, 0), (1, 0), (0, 1) and (1, 1),
        // which serve both as positions, once scaled, and as texture coordinates.
        for (int corner = 0; corner < 4; ++corner)
            pass.vertices.push_back({Vec2(float(corner % 2), float(corner / 2)) * side,
                                     Vec2(float(corner % 2), float(corner / 2)), Pixel{255, 255, 255, 255}});
        pass.batches.push_back({{texture, {}, {Vec2(0), Vec2(side)}}, 1});
        return pass;
    };
    // Passes in a row, each sampling a page of its own, as the castle's views are drawn on a busy machine.
    for (int page = 0; page < 8; ++page) {
        Pass pass = square(pages[page], 256);
        // The targets alternate, so that each pass paints into another texture than the one before
        // it and samples a page not used so far.
        pass.target = targets[page % 2];
        pass.pixelSize = Vec2(256);
        painter.paint(pass);
    }
    for (const TextureId page : pages)
        painter.destroyTexture(page);
    // Frames that show the views, as the screen's would.
    for (int frame = 0; frame < 10; ++frame) {
        // Both targets are sampled in turn after the pages are destroyed, so that whatever the
        // earlier passes still hold has the occasion to go.
        Pass screenPass = square(targets[frame % 2], 8);
        screenPass.pixelSize = screen.pixelSize();
        painter.paint(screenPass);
        painter.readScreen(1, 1);
    }
    EXPECT_LT(heapMegabytes() - before, 16) << "a page of 16 MB is still held";
    for (const TextureId target : targets)
        painter.destroyTexture(target);
}

TEST_F(DrawingTest, TextStandsOnItsBaselineInsideItsOutline) {
    const Font font(*ResourceIndex::ofThisBuild().find(ResourceKind::Font, "default"));
    EXPECT_LT(font.kerning('A', 'V'), 0);
    loadWorld("");
    // The advance is for a size of 1, so it is scaled by 100, and half of it leads from the pen at
    // x = 100 to the middle of the upright stroke.
    const float middle = 100 + 100 * font.advance('I') / 2;
    overlay = [&](DrawList& list) {
        // The outline goes first, so that the letter covers its inner part. Below the baseline at
        // 100, the outline of 10 is black at 99 and still at 91, and the background begins before
        // 88.
        font.draw(list, {}, U'Í', {100, 100}, 100, black, 10);
        font.draw(list, {}, U'Í', {100, 100}, 100, white);
    };
    expectPixels({{{middle, 100}, white}, {{middle, 99}, black}, {{middle, 91}, black}, {{middle, 88}, blue}});
}

TEST_F(DrawingTest, GlyphsUndrawnForAWhileAreForgotten) {
    Font font(*ResourceIndex::ofThisBuild().find(ResourceKind::Font, "default"));
    loadWorld("");
    const auto pictureOf = [&](char32_t character) {
        DrawList list;
        list.reset(screen.rect());
        font.draw(list, {}, character, {100, 100}, 40, white);
        // The identity of the picture tells whether a glyph was kept: one that was forgotten is
        // made anew under another number.
        return list.quads().front().picture->id();
    };
    const std::uint64_t kept = pictureOf('K'), forgotten = pictureOf('F');
    // K is drawn between the calls and F is not, so only F grows old enough to be forgotten.
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(pictureOf('K'), kept);
        font.forgetUndrawn(1);
    }
    EXPECT_EQ(pictureOf('K'), kept);
    EXPECT_NE(pictureOf('F'), forgotten);
}

TEST_F(DrawingTest, GlyphsUndrawnForAWhileStayWhileTheirInkIsLittleAndThenGoTheLargestFirst) {
    Font font(*ResourceIndex::ofThisBuild().find(ResourceKind::Font, "default"));
    loadWorld("");
    const auto pictureOf = [&](char32_t character, float size) {
        DrawList list;
        list.reset(screen.rect());
        font.draw(list, {}, character, {100, 100}, size, white);
        return list.quads().front().picture->id();
    };
    const std::uint64_t large = pictureOf('F', 80), small = pictureOf('F', 20);
    // At this point the ink is that of the two sizes of F alone, which makes it the exact limit at
    // which both may stay.
    const std::int64_t undrawnInk = font.holding().inkBytes;
    // The ink of what is still drawn is not counted.
    for (int call = 0; call < 3; ++call) {
        pictureOf('K', 80);
        font.forgetUndrawn(0, undrawnInk);
    }
    // The size that only they need is closed, and what is kept of it is drawn without it.
    EXPECT_EQ(font.holding().glyphs, 3);
    // Only K still needs a size to be open, and that is 80. The small F is kept as a picture,
    // which does not need its size open.
    EXPECT_EQ(font.holding().sizes, 1);
    pictureOf('K', 80);
    // One byte less than both need forces one of them out. The larger goes first, which leaves K
    // and the small F.
    font.forgetUndrawn(0, undrawnInk - 1);
    EXPECT_EQ(font.holding().glyphs, 2);
    EXPECT_EQ(pictureOf('F', 20), small);
    EXPECT_NE(pictureOf('F', 80), large);
    EXPECT_EQ(font.holding().sizes, 1);
    // A letter not kept opens the size again.
    pictureOf('G', 20);
    // G at 20 has no picture yet, so it must be made from the font, and size 20 stands open again
    // beside 80.
    EXPECT_EQ(font.holding().sizes, 2);
}

TEST_F(DrawingTest, GivingBackWhatTheFrameDidNotShowRightAfterARegularReleaseKeepsItsGlyphs) {
    const Font font(*ResourceIndex::ofThisBuild().find(ResourceKind::Font, "default"));
    loadWorld("");
    std::u32string text = U"KF";
    overlay = [&](DrawList& list) {
        for (const char32_t character : text)
            font.draw(list, {}, character, {100, 100}, 40, white);
    };
    const auto picturesOf = [&](std::u32string shown) {
        text = std::move(shown);
        std::vector<std::uint64_t> pictures;
        for (const Quad& quad : renderer.build().quads())
            pictures.push_back(quad.picture->id());
        renderer.batch();
        return pictures;
    };
    // F is the second quad, so its picture is at index 1.
    const std::uint64_t f = picturesOf(U"KF").at(1);
    // The regular release comes due in the batching of the last of these frames.
    std::uint64_t k = 0;
    // With the frame that drew KF, these 119 make 120 batched frames, or two seconds.
    for (int frame = 1; frame < 2 * 60; ++frame)
        k = picturesOf(U"K").at(0);
    renderer.releaseUnused();
    // The release just before came right after a regular one, and K, which the last frame showed,
    // must have survived both. F was not drawn in all that time and is made anew below.
    EXPECT_EQ(picturesOf(U"K"), std::vector{k});
    renderer.releaseUnused();
    EXPECT_NE(picturesOf(U"F"), std::vector{f});
}

TEST_F(DrawingTest, AMostlyEmptyPageMovesOntoAnotherAndGoesWithItsLastPicture) {
    loadWorld("");
    CountingPainter painter(window.painter());
    // The largest that share a page: nine to a page, each in a twelfth of it.
    std::deque<Swatch> swatches;
    for (int index = 0; index < 10; ++index)
        swatches.emplace_back(596, index == 8 ? green : index == 9 ? blue : red);
    Batcher batcher(painter);
    const auto show = [&](std::vector<int> shown) {
        // The frame must advance before the batching, so that what this list shows counts as drawn
        // now, and the rest as idle.
        batcher.atlas.nextFrame();
        DrawList list;
        list.reset(screen.rect());
        for (std::size_t slot = 0; slot < shown.size(); ++slot) {
            const Vec2 corner(100.f * float(slot), 0);
            list.add(&swatches.at(shown[slot]), {}, {corner, corner + 340.f});
        }
        Pass pass;
        batcher.batch(list, pass);
        pass.background = black;
        painter.paint(pass);
        return painter.readScreen(int(pass.pixelSize.x), int(pass.pixelSize.y));
    };
    const auto colourAt = [](const Bitmap& frame, int x) {
        const Pixel pixel = frame.at(x, 150);
        return Color{pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f}.toHex();
    };

    // Nine swatches fill the first page and the blue one opens a second. In the next frame only
    // green and blue are left, one on each page.
    show({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(painter.textures, 2);
    show({8, 9});
    // With no idle time allowed, the other eight go, and both pages are nearly empty. One picture
    // can then be moved to the other page, which frees a texture.
    batcher.atlas.releaseIdle(0, 0);
    const Bitmap moved = show({8, 9});
    EXPECT_EQ(painter.textures, 1);
    // The colours are read to make sure that the move took the pixels along. Blue starts at 100
    // and lies over green, so 50 shows green alone and 400 blue alone.
    EXPECT_EQ(colourAt(moved, 50), green.toHex());
    EXPECT_EQ(colourAt(moved, 400), blue.toHex());
    show({});
    batcher.atlas.releaseIdle(0, 0);
    EXPECT_EQ(painter.textures, 0);
}

TEST_F(DrawingTest, AQuadJoinsAnEarlierDrawCallOfItsPageOnlyOverWhatNothingAfterThatOnePaints) {
    loadWorld("");
    Painter& painter = window.painter();
    // Nine to a page: the tenth goes on a second one.
    std::deque<Swatch> swatches;
    for (int index = 0; index < 10; ++index)
        swatches.emplace_back(596, index == 1 ? green : index == 9 ? blue : red);
    Batcher batcher(painter);
    const auto batched = [&](const std::vector<std::pair<int, Vec2>>& shown) {
        batcher.atlas.nextFrame();
        DrawList list;
        list.reset(screen.rect());
        for (const auto& [swatch, corner] : shown)
            list.add(&swatches.at(swatch), {}, {corner, corner + 340.f});
        Pass pass;
        batcher.batch(list, pass);
        return pass;
    };
    std::vector<std::pair<int, Vec2>> all;
    for (int index = 0; index < 10; ++index)
        all.emplace_back(index, Vec2(0));
    // This first frame only settles the pages: swatches 0 to 8 share one, and 9 is on the other.
    batched(all);

    // The green one lies over the first blue, so it cannot go back to the first red; the second red follows it, and
    // the second blue, which only touches that red, goes back to the first blue.
    Pass pass = batched({{0, {0, 0}}, {9, {360, 0}}, {1, {600, 0}}, {0, {940, 0}}, {9, {940, 340}}});
    pass.background = black;
    painter.paint(pass);
    const Bitmap frame = painter.readScreen(int(pass.pixelSize.x), int(pass.pixelSize.y));
    const auto colourAt = [&](float x, float y) {
        const Pixel pixel = frame.at(int(x * screen.pixelsPerUnit()), int(y * screen.pixelsPerUnit()));
        return Color{pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f}.toHex();
    };
    EXPECT_EQ(colourAt(50, 50), red.toHex());
    EXPECT_EQ(colourAt(400, 50), blue.toHex());
    EXPECT_EQ(colourAt(650, 50), green.toHex());
    EXPECT_EQ(colourAt(1000, 50), red.toHex());
    EXPECT_EQ(colourAt(1000, 400), blue.toHex());
    std::vector<int> quads;
    for (const Batch& batch : pass.batches)
        quads.push_back(batch.quadCount);
    // The first red is alone, the two blues share a call, and green shares one with the second
    // red. Without joining there would be four calls, of 1, 1, 2 and 1 quads.
    EXPECT_THAT(quads, ElementsAre(1, 2, 2));
}

TEST_F(DrawingTest, ALargePictureIsStoredWithItsEdgesRepeatedTwiceRoundItsInk) {
    for (const int margin : {0, 5}) {
        MemoryPainter painter;
        Atlas atlas(painter);
        const Pattern pattern(700, 650, margin);
        atlas.find(pattern, 0);
        ASSERT_EQ(painter.textures.size(), 1u);
        const Bitmap& stored = painter.textures.begin()->second;
        // Two pixels are wanted round the ink. Without a margin the ring adds them, giving 704 by
        // 654. With a margin of 5 the ring is -3, so the crop goes inward and leaves two of the
        // clear pixels, giving 694 by 644.
        const int ring = 2 - margin;
        const Bitmap expected = pattern.render(0).cropped({-ring, -ring, 700 + 2 * ring, 650 + 2 * ring});
        ASSERT_EQ(stored.width, expected.width) << "margin " << margin;
        ASSERT_EQ(stored.height, expected.height) << "margin " << margin;
        EXPECT_EQ(std::memcmp(stored.pixels.data(), expected.pixels.data(), stored.pixels.size() * sizeof(Pixel)), 0)
            << "margin " << margin;
    }
}

/// A sprite of a `Pattern` without a margin, read from a file as art is, so that the atlas can decode it ahead.
Sprite patternSprite(const std::filesystem::path& folder, int width, int height) {
    // The name holds only the width, so two patterns of one width in the same folder would
    // overwrite each other.
    const std::string file = (folder / ("pattern-" + std::to_string(width) + ".png")).string();
    savePng(Pattern(width, height, 0).render(0), file);
    return {"pattern", {file, {}}, Vec2(float(width), float(height)) / 2.f, Vec2(0), {}};
}

/// What the atlas stores of a pattern: two rings of its edges round it.
Bitmap storedPattern(int width, int height) {
    return Pattern(width, height, 0).render(0).cropped({-2, -2, width + 4, height + 4});
}

/// Frames of `draw` and of asking for the sprite ahead, until its first strip is on the card.
void prepareUntilArriving(
    Atlas& atlas, MemoryPainter& painter, const Sprite& sprite, const std::function<void()>& draw = [] {}) {
    // Uploads from before are not counted, as a coarser level may be on the card already.
    const std::size_t before = painter.uploadBytes.size();
    for (int tries = 0; tries < 2000 && painter.uploadBytes.size() == before; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        atlas.nextFrame();
        draw();
        atlas.prepare(sprite, 0);
    }
    // A failed assertion leaves this helper only, and the test that called it goes on.
    ASSERT_GT(painter.uploadBytes.size(), before);
}

TEST_F(DrawingTest, APictureDecodedAheadGoesOnTheCardInStripsAndIsShownOnlyWhole) {
    const Sprite sprite = patternSprite(folder, 1000, 700);  // Three strips of a megabyte with its rings.
    const Bitmap whole = storedPattern(1000, 700);
    for (const bool hasCoarser : {true, false}) {
        SCOPED_TRACE(hasCoarser ? "beside its coarser level" : "alone");
        MemoryPainter painter;
        Atlas atlas(painter);
        // Without a coarser level this is 0, a number that no texture has here, so the loop below
        // ends at its first look.
        const TextureId coarser = hasCoarser ? atlas.find(sprite, 1).texture : 0;
        const std::size_t firstStrip = painter.uploadBytes.size();
        prepareUntilArriving(atlas, painter, sprite);
        int framesCoarser = 0;
        // Until the finest level is whole, find hands out the coarser one. The first strip is
        // there already, and the other two take one frame each.
        for (; framesCoarser < 10 && atlas.find(sprite, 0).texture == coarser; ++framesCoarser)
            atlas.nextFrame();
        const Atlas::Entry& entry = atlas.find(sprite, 0);
        ASSERT_NE(entry.texture, coarser);
        EXPECT_TRUE(isSame(painter.textures.at(entry.texture), whole)) << "shown before all of it was there";
        if (hasCoarser) {
            EXPECT_EQ(framesCoarser, 2);
            // A strip holds whole rows, so it may pass a megabyte by at most one row, which is
            // 1004 * 4 bytes here.
            for (std::size_t strip = firstStrip; strip < painter.uploadBytes.size(); ++strip)
                EXPECT_LE(painter.uploadBytes[strip], (1 << 20) + whole.width * 4);
        } else {
            EXPECT_EQ(framesCoarser, 0) << "a picture needed now with nothing else to show is finished at once";
        }
    }
}

TEST_F(DrawingTest, APictureReleasedOnItsWayToTheCardSendsNoMoreStrips) {
    const Sprite sprite = patternSprite(folder, 1000, 700);
    MemoryPainter painter;
    Atlas atlas(painter);
    prepareUntilArriving(atlas, painter, sprite);
    atlas.nextFrame();
    // The picture has only part of its strips at this point. Its texture goes at once, and a strip
    // sent later would reach a texture that is gone and make the painter throw.
    EXPECT_TRUE(atlas.releaseIdle(0, 0));
    EXPECT_TRUE(painter.textures.empty());
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_NO_THROW(atlas.nextFrame());
    // Asked for again, the picture is loaded from its start and must not carry on from the strips
    // sent before.
    EXPECT_TRUE(isSame(painter.textures.at(atlas.find(sprite, 0).texture), storedPattern(1000, 700)));
}

TEST_F(DrawingTest, APictureMovedToAnotherPageOnItsWayToTheCardArrivesWholeThere) {
    const Sprite sprite = patternSprite(folder, 560, 560);  // Shares a page, in two strips.
    MemoryPainter painter;
    Atlas atlas(painter);
    std::deque<Swatch> swatches;  // Nine fill a page.
    for (int index = 0; index < 10; ++index)
        swatches.emplace_back(596, red);
    const auto drawMiddle = [&] {
        // Swatches 1 to 8 stay in use on the first page, while 0 and 9 grow idle. That leaves one
        // free place there for the sprite to move to.
        for (int index = 1; index < 9; ++index)
            atlas.find(swatches[index], 0);
    };
    atlas.nextFrame();
    for (const Swatch& swatch : swatches)
        atlas.find(swatch, 0);
    ASSERT_EQ(painter.textures.size(), 2u);
    // The sprite joins the tenth on the second page. Without the first and the tenth, the sprite is alone on a mostly
    // empty page, and moves to the first before its last strip.
    prepareUntilArriving(atlas, painter, sprite, drawMiddle);
    atlas.releaseIdle(0, 0);
    ASSERT_EQ(painter.textures.size(), 2u);
    // The move and the remaining strip happen within these frames. The strip must follow the
    // sprite to its new page, or the comparison below would find part of the pattern missing.
    for (int frame = 0; frame < 3; ++frame) {
        atlas.nextFrame();
        drawMiddle();
        atlas.prepare(sprite, 0);
    }
    EXPECT_EQ(painter.textures.size(), 1u) << "the second page went";
    const Atlas::Entry& entry = atlas.find(sprite, 0);
    // The page holds other pictures too, so only the sprite's own box on it is compared.
    EXPECT_TRUE(isSame(painter.textures.at(entry.texture).cropped(entry.box), storedPattern(560, 560)));
}

TEST_F(DrawingTest, TheCardHoldsNoMoreThanSixtyFourMegabytesOfArtUnlessTheLastFramesShowedIt) {
    loadWorld("");
    CountingPainter painter(window.painter());
    std::deque<Swatch> swatches;  // Of 16 MB each, on a texture of its own.
    for (int index = 0; index < 7; ++index)
        swatches.emplace_back(2048, red);
    Atlas atlas(painter);
    atlas.nextFrame();
    for (const Swatch& swatch : swatches)
        atlas.find(swatch, 0);
    // Seven textures of about 16 MB are far over the limit, but nothing drawn within the last 120
    // frames may go.
    EXPECT_FALSE(atlas.releaseIdle(1000, 120));
    EXPECT_EQ(painter.textures, 7) << "all were drawn just now";
    const std::int64_t ownBytes = std::int64_t(2052) * 2052 * 4;  // Two rings of pixels round each.
    EXPECT_EQ(atlas.holding().ownTextures, 7);
    EXPECT_EQ(atlas.holding().bytes(), 7 * ownBytes);

    for (int frame = 0; frame < 200; ++frame) {
        atlas.nextFrame();
        // Swatch 0 is not drawn in any of the 200 frames, and swatch 1 is left out from frame 101
        // on, so for 99 frames.
        for (std::size_t index = 1 + std::size_t(frame > 100); index < swatches.size(); ++index)
            atlas.find(swatches[index], 0);
    }
    EXPECT_TRUE(atlas.releaseIdle(1000, 120));
    // Only swatch 0 has been idle for more than 120 frames, so it alone goes. Six still exceed the
    // limit, but swatch 1 with its 99 frames counts as recent.
    EXPECT_EQ(painter.textures, 6) << "the first, undrawn the longest, made room";
    EXPECT_EQ(atlas.holding().bytes(), 6 * ownBytes);
    atlas.find(swatches[1], 0);
    EXPECT_EQ(painter.textures, 6);
    atlas.find(swatches[0], 0);
    EXPECT_EQ(painter.textures, 7);
}

TEST_F(DrawingTest, ScreenPointsAreLayoutUnitsOnAnyScreen) {
    loadWorld("");
    at("Camera").setPosition({3, 4});
    // A 4:3 screen keeps a width of 1280 units and is 960 high, while a wide one keeps 720 and is
    // 1080 * 1600 / 720 = 2400 pixels across. The camera's own position must land in the middle of
    // either.
    for (const auto& [pixels, units] : {std::pair<Vec2, Vec2>{{1024, 768}, {1280, 960}}, {{2400, 1080}, {1600, 720}}}) {
        screen.resize(int(pixels.x), int(pixels.y));
        const Camera& camera = *Camera::main();
        EXPECT_LT(lengthOf(camera.worldToScreen({3, 4}) - units / 2.f), 1e-3f);
        EXPECT_LT(lengthOf(camera.screenToWorld(units) - camera.viewportToWorld({1, 1})), 1e-3f);
    }
}

TEST(ScreenTest, AWindowBeyondTheLaidOutShapesShowsTheGameCentredAndTakesPointsWhereTheyLand) {
    struct Case {
        Vec2 window;
        Rect viewport;
        Vec2 units;
    };
    // Shapes from 4:3 to 7:3 fill the window, and others get bars. At 3840 by 1080 the game is
    // 1080 * 7 / 3 = 2520 wide, which leaves 660 on each side. At 1001 by 300 it is 700 wide, and
    // the odd 301 pixels are split into 150 and 151.
    for (const auto& [window, viewport, units] : {
             Case{{1280, 720}, {{0, 0}, {1280, 720}}, {1280, 720}},
             {{1024, 768}, {{0, 0}, {1024, 768}}, {1280, 960}},
             {{2400, 1080}, {{0, 0}, {2400, 1080}}, {1600, 720}},
             {{1280, 1024}, {{0, 32}, {1280, 992}}, {1280, 960}},
             {{1080, 1080}, {{0, 135}, {1080, 945}}, {1280, 960}},
             {{720, 1280}, {{0, 370}, {720, 910}}, {1280, 960}},
             {{3840, 1080}, {{660, 0}, {3180, 1080}}, {1680, 720}},
             {{1001, 300}, {{150, 0}, {850, 300}}, {1680, 720}},
         }) {
        const Screen screen(int(window.x), int(window.y));
        EXPECT_EQ(screen.viewport(), viewport) << window.x << "x" << window.y;
        EXPECT_LT(lengthOf(screen.size() - units), 1e-3f) << window.x << "x" << window.y;
        // The mouse reports points from the window's top left.
        const auto at = [&](Vec2 pixel) { return screen.pointAt(Vec2(pixel.x, window.y - pixel.y) / window); };
        EXPECT_LT(lengthOf(at(viewport.min)), 1e-3f) << window.x << "x" << window.y;
        EXPECT_LT(lengthOf(at(viewport.max) - units), 1e-3f) << window.x << "x" << window.y;
        // A bar of an odd number of pixels is shared out unevenly.
        EXPECT_LE(lengthOf(at(window / 2.f) - units / 2.f), 0.51f / screen.pixelsPerUnit())
            << window.x << "x" << window.y;
        // The window's own corner belongs to the screen only where no bar covers it. Over a bar,
        // the point must come out outside the screen.
        EXPECT_EQ(screen.rect().contains(at({0, 0})), viewport.min == Vec2(0)) << window.x << "x" << window.y;
    }
}

TEST_F(DrawingTest, TheGameIsPaintedBetweenBarsInAWindowOfAnotherShape) {
    loadWorld("");
    const Swatch square(16, white);
    // A square in each corner of the screen, 64 units a side.
    overlay = [&](DrawList& list) {
        const Vec2 size = Screen::current().size();
        list.add(&square, {}, {Vec2(0), Vec2(64)});
        list.add(&square, {}, {size - Vec2(64), size});
    };
    const Color bar = Screen::barColor;
    screen.resize(480, 720);
    // At 480 pixels wide the game is 360 high and lies between 180 and 540. A unit is 0.375
    // pixels, so the squares are 24 wide, and the points test each edge from both sides.
    expectPixels({{{2, 182}, white},
                  {{477, 537}, white},
                  {{2, 177}, bar},
                  {{477, 543}, bar},
                  {{240, 360}, blue},
                  {{240, 700}, bar}});
    screen.resize(1280, 400);
    // At 400 high the game is about 933 wide, which leaves bars of about 173: x = 170 is on a bar
    // and 175 already in the game.
    expectPixels({{{175, 2}, white},
                  {{1103, 397}, white},
                  {{170, 2}, bar},
                  {{1109, 397}, bar},
                  {{640, 200}, blue},
                  {{20, 200}, bar}});
    // The snapshot covers the whole window, with its bars.
    EXPECT_EQ(renderer.snapshot().width, 1280);
}

TEST_F(DrawingTest, QueriesFindTheFrontOrNearestColliderOfTheirLayers) {
    loadWorld(R"(
- {name: Back, layer: Click, scale: 2, CircleCollider: {radius: 1, depth: 1}}
- {name: Front, layer: Click, SpriteRenderer: {sprite: corner, flipX: true}, PolygonCollider: {}}
- {name: Wall, layer: Castle, position: [4, 0], PolygonCollider: {polygons: [[[0, -1], [1, 0], [0, 1]]]}})");
    const auto nameOf = [](const Collider* hit) { return hit ? hit->node().name : ""; };
    const LayerMask click{Layer::Click}, both{Layer::Click, Layer::Castle};
    // Front takes its shape from the flipped sprite, whose painted part spans -0.5 to 0. So -0.4
    // hits it, while -0.6 falls through to Back, a circle of radius 2 once scaled.
    EXPECT_EQ(nameOf(Collider::at({-0.4f, 0.4f}, click)), "Front");
    EXPECT_EQ(nameOf(Collider::at({-0.6f, 0.4f}, click)), "Back") << "a sprite's empty part takes no tap";
    EXPECT_EQ(nameOf(Collider::at({4.5f, 0}, click)), "");
    EXPECT_EQ(nameOf(Collider::castRay({6, 0}, {-3, 0}, 9, both)), "Wall");
    // The wall's tip is at 5, one unit from the start. The length of the direction must not
    // stretch the reach: 0.9 is too short, even though the vector is three units long.
    EXPECT_EQ(nameOf(Collider::castRay({6, 0}, {-3, 0}, 0.9f, both)), "");
    // Back's edge is at 2, so it is 4 away and within 4.1. The wall in between is not on the layer
    // asked for.
    EXPECT_EQ(nameOf(Collider::castRay({6, 0}, {-1, 0}, 4.1f, click)), "Back");
    // The ray starts outside Back and leads away from it, and what lies behind the start is not
    // hit.
    EXPECT_EQ(nameOf(Collider::castRay({3, 0}, {1, 0}, 9, click)), "");
    at("Front").require<Collider>().setEnabled(false);
    EXPECT_EQ(nameOf(Collider::at({-0.4f, 0.4f}, click)), "Back");
}

TEST(ShelfPackerTest, BoxesNeverOverlapAndRoomComesBack) {
    ShelfPacker packer(256);
    // The fixed seed gives the same sequence of boxes on each run, so that a failure can be
    // repeated.
    Random random(1);
    std::vector<PixelBox> taken;
    const auto rectOf = [](const PixelBox& box) {
        return Rect{Vec2(box.x, box.y), Vec2(box.x + box.width, box.y + box.height)};
    };
    for (int turn = 0; turn < 2000; ++turn) {
        if (const auto box = packer.take(random.between(1, 90), random.between(1, 90))) {
            ASSERT_LE(std::max(rectOf(*box).max.x, rectOf(*box).max.y), 256);
            for (const PixelBox& other : taken)
                ASSERT_FALSE(rectOf(*box).overlaps(rectOf(other)));
            taken.push_back(*box);
        } else {
            // Something must be taken at this point, as a box of at most 90 fits an empty page.
            // The swap puts a random box last, where it can be removed without moving the others.
            std::swap(taken[random.below(taken.size())], taken.back());
            packer.giveBack(taken.back());
            taken.pop_back();
        }
    }
    for (const PixelBox& box : taken)
        packer.giveBack(box);
    // A box as large as the page fits only if all the returned room has become one piece again.
    EXPECT_TRUE(packer.take(256, 256));
}

}  // namespace
