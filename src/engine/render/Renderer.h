#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/WorldDrawer.h"
#include "engine/scene/Ref.h"
#include "support/Current.h"

#include <deque>
#include <functional>
#include <future>
#include <optional>
#include <vector>

class Node;
class Window;

/// Draws the current stage: the world as the main camera sees it, then the interface. The window must outlive it.
/// It asks the window for a painter only when it first paints.
class Renderer : public Current<Renderer> {
public:
    /// `drawInterface` appends the widgets to each frame's list.
    explicit Renderer(Window& window, std::function<void(DrawList&)> drawInterface = {})
        : window(window), drawInterface(std::move(drawInterface)) {}

    /// Builds, batches, paints and shows a frame.
    void drawFrame();
    /// Paints a frame and reads it back without showing it.
    Bitmap snapshot();
    /// A snapshot as a PNG file; throws std::runtime_error when it cannot be written.
    void saveScreenshot(const std::string& file);

    /// The first step of a frame, which needs no graphics card.
    const DrawList& build();
    /// The second, which loads whatever art the built list is the first to show.
    const Pass& batch();

    /// Gives back now the art that the last frame did not show, and the glyphs undrawn since the last release before
    /// that frame was built. Left alone, the art goes after half a minute, and the glyphs then too once they are many.
    void releaseUnused() { release(0); }

    /// Keeps on the card what a world node that was just hidden showed in the last frame that drew the world, as the
    /// camera saw it then, so that it shows again without a frame that decodes it: the home island while a region
    /// shows, say. It counts as drawn in every frame until the node shows again or goes, so a full card keeps it too:
    /// a region's map holds the card at its budget, which let the home island go after a minute.
    void keepWhileHidden(Node& node);

    /// Null until the first frame is batched.
    const Atlas* atlas() const { return batcher ? &batcher->atlas : nullptr; }

private:
    void paint();
    void paintRenderTextures();
    /// Lets go what has been idle for that many seconds of the stage's time, so that a game that runs at fewer frames
    /// a second keeps its art for as long.
    void release(double idleSeconds);
    /// The frames batched in that many seconds up to now, as far back as the releases recall.
    int framesWithin(double seconds) const;

    Window& window;
    std::function<void(DrawList&)> drawInterface;
    WorldDrawer world;
    DrawList list;
    DrawList overlay;  ///< The interface, before it joins the list.
    DrawList behind;   ///< The world while the interface hides it.
    /// The nodes kept while hidden, each with what it showed in the last frame that drew the world.
    std::vector<std::pair<Ref<Node>, DrawList>> keptHidden;
    std::optional<Affine> lastWorldToScreen;
    std::optional<Batcher> batcher;
    Pass pass;
    std::int64_t framesBatched = 0;
    /// When each release of the last half minute came, and the frames batched by then.
    std::deque<std::pair<double, std::int64_t>> releases;
    int releasesSinceBuild = 0;  ///< The font counts its glyphs' idleness in releases.
    double worldLastDrawn = 0;   ///< The stage's time, of the last frame that drew the world or kept its art.
    std::future<void> trimming;
};
