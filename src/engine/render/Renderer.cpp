#include "engine/render/Renderer.h"

#include "engine/assets/SpriteLibrary.h"
#include "engine/backend/Png.h"
#include "engine/backend/Window.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/LiveList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"

#include <malloc.h>

#include <algorithm>

namespace {

/// Seconds of the stage's time.
constexpr double secondsBetweenReleases = 2;
constexpr double secondsUntilIdle = 30;
/// Beyond the atlas's budget, what went undrawn for this long goes too.
constexpr double secondsShownRecently = 2;
/// The ink of the glyphs undrawn for a while that a release keeps, the smallest: a thousand or more of the interface's
/// sizes. The main menu's text, made again after a minute in a region, took a millisecond and more of the frame that
/// showed it.
constexpr std::int64_t glyphInkKept = 2 << 20;
/// A world that the interface hides is still drawn now and then, which keeps its art loaded.
constexpr double secondsBetweenHiddenWorlds = 10;

double now() {
    return stage().time.unscaledNow;
}

}  // namespace

void Renderer::drawFrame() {
    paint();
    window.present();
}

Bitmap Renderer::snapshot() {
    paint();
    return window.painter().readScreen(int(pass.targetSize.x), int(pass.targetSize.y));
}

void Renderer::saveScreenshot(const std::string& file) {
    savePng(snapshot(), file);
}

const DrawList& Renderer::build() {
    const Rect screen = Screen::current().rect();
    releasesSinceBuild = 0;
    list.reset(screen);
    overlay.reset(screen);
    const Camera* camera = Camera::main();
    pass.background = camera ? camera->background.withAlpha(1) : Color{0, 0, 0};
    if (drawInterface)
        drawInterface(overlay);
    // What hid the world in the last frame hides it in this one, so that nothing behind a battle's backdrop is built
    // or batched. Now and then its art is marked as kept, so that it is still on the card when the world shows again,
    // unless the card was too full to keep it: then it waits for the world to show, since loading all of a world's
    // art again in one frame took 80 ms.
    const bool isHidden = batcher && std::ranges::any_of(overlay.quads(), [&](const Quad& quad) {
                              return batcher->hidesScreen(quad, screen);
                          });
    if (camera && !isHidden) {
        world.draw(*camera, list);
        worldLastDrawn = now();
        lastWorldToScreen = camera->toScreen();
    } else if (camera && now() - worldLastDrawn >= secondsBetweenHiddenWorlds) {
        behind.reset(screen);
        world.draw(*camera, behind);
        list.keep(behind);
        worldLastDrawn = now();
    }
    std::erase_if(keptHidden, [](const auto& kept) { return !kept.first || kept.first->isActive(); });
    for (const auto& [node, shown] : keptHidden)
        list.keep(shown);
    list.append(overlay);
    return list;
}

void Renderer::keepWhileHidden(Node& node) {
    if (!lastWorldToScreen ||
        std::ranges::find(keptHidden, &node, [](const auto& kept) { return kept.first.get(); }) != keptHidden.end())
        return;
    // Nothing of a hidden node runs, so what it showed is drawn once, here.
    DrawList shown;
    shown.reset(Screen::current().rect());
    for (const SpriteRenderer* renderer : node.findAllBelow<SpriteRenderer>())
        if (renderer->isEnabled())
            renderer->draw(shown, *lastWorldToScreen, Lighting::current());
    keptHidden.emplace_back(&node, std::move(shown));
}

const Pass& Renderer::batch() {
    if (!batcher)
        batcher.emplace(window.painter());
    batcher->atlas.nextFrame();
    paintRenderTextures();
    batcher->batch(list, pass);
    const Screen& screen = Screen::current();
    pass.targetSize = screen.windowPixelSize();
    pass.origin = screen.viewport().min;
    pass.barColor = Screen::barColor;
    ++framesBatched;
    if (releases.empty())
        releases.emplace_back(now(), framesBatched);
    else if (now() - releases.back().first >= secondsBetweenReleases)
        release(secondsUntilIdle);
    return pass;
}

void Renderer::paint() {
    build();
    window.painter().paint(batch());
}

void Renderer::paintRenderTextures() {
    for (const Camera* camera : liveList<Camera>()) {
        const Picture* target = camera->target.get();
        if (!target || std::ranges::find(list.quads(), target, &Quad::picture) == list.quads().end())
            continue;
        DrawList view;
        view.reset(Screen::current().rect());
        world.draw(*camera, view);
        Pass offscreen;
        batcher->batch(view, offscreen);
        offscreen.background = camera->background;
        offscreen.target = batcher->atlas.targetFor(*target, int(offscreen.pixelSize.x), int(offscreen.pixelSize.y));
        window.painter().paint(offscreen);
    }
}

int Renderer::framesWithin(double seconds) const {
    const double since = now() - seconds;
    const auto before =
        std::find_if(releases.rbegin(), releases.rend(), [&](const auto& at) { return at.first <= since; });
    return int(framesBatched - (before == releases.rend() ? 0 : before->second));
}

void Renderer::release(double idleSeconds) {
    const int idleFrames = idleSeconds > 0 ? framesWithin(idleSeconds) : 0;
    const int recentFrames = std::min(idleFrames, framesWithin(secondsShownRecently));
    releases.emplace_back(now(), framesBatched);
    while (releases.size() > 2 && releases[1].first <= now() - secondsUntilIdle)
        releases.pop_front();
    bool hasFreed = Content::current().sprites().releaseUnread();
    // A release since the frame was built, as the one that comes due in its batching, has already counted its glyphs
    // idle once: without this, giving back what the frame did not show just after that one gave back all of them.
    if (Font::exists())
        Font::current().forgetUndrawn(int(idleSeconds / secondsBetweenReleases) + releasesSinceBuild++,
                                      idleSeconds > 0 ? glyphInkKept : 0);
    if (batcher)
        hasFreed |= batcher->atlas.releaseIdle(idleFrames, recentFrames);
    // Large blocks go back to the system when they are freed, but the small ones of a screen left (glyphs, small
    // pictures, the software renderer's own) leave holes in the heaps that were 7 to 15 MB of what is resident. Giving
    // those pages back takes 1 to 2 ms, now and then 9, and so runs on another thread.
    const bool isTrimming = trimming.valid() && trimming.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (hasFreed && !isTrimming)
        trimming = std::async(std::launch::async, [] { malloc_trim(0); });
}
