#pragma once

#include "engine/render/DrawList.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/WidgetTree.h"
#include "support/Current.h"

/// Runs the widgets of one stage, and must not be kept for the next. It needs a Screen, a Font and an Input. A frame
/// is:
///
///     interface.dispatchInput();
///     stage.frame(seconds);
///     interface.layOut();
///     interface.draw(list);     // after the world, and only if anyone is looking
class Interface : public Current<Interface> {
public:
    struct Visible {
        Widget* widget;
        Rect rect;  ///< What its masks and the screen leave of its node's rectangle; never empty.
    };

    /// Begins the Input's frame and hands its events to the widgets.
    void dispatchInput();
    void layOut();
    void draw(DrawList& list);
    /// A node kept ready is drawn in every frame for this many after it is hidden, which is as fast as the atlas makes
    /// its pictures. After that it is drawn in one frame of `framesBetweenKeptDrawings`, at one of its scales in turn,
    /// and more often if need be for each scale to be drawn within `secondsKeptUndrawn` of the stage's unscaled time:
    /// the atlas counts art as drawn lately for two seconds, and beyond its budget lets go of what was not. Whatever
    /// changes what it shows calls `remake`. Drawing the battle's labels at each of their sizes in every frame took a
    /// tenth of a millisecond and more of the frame.
    static constexpr std::int64_t framesMakingKept = 120;
    static constexpr std::int64_t framesBetweenKeptDrawings = 8;
    static constexpr double secondsKeptUndrawn = 1;

    /// Has the pictures of a hidden node decoded ahead, so that showing it costs no frame. It holds until `letGo`, or
    /// until the node is destroyed. It is drawn with each of `scales` in turn as its own scale, about its centre, as an
    /// animation that scales it would show it.
    void keepReady(Node& node, std::vector<float> scales = {1});
    /// Has only what a hidden node's active parts would show on the screen decoded ahead, as a menu on its way does.
    /// It holds until the node is shown, `letGo`, or the node is destroyed.
    void keepShownReady(Node& node);
    void letGo(const Node& node);
    /// What a node kept ready shows has changed: it is drawn in every frame again until its new pictures are made.
    void remake(const Node& node);

    /// The front node that takes a pointer at that point of the screen, or null if it goes through to nothing.
    Node* hitTest(Vec2 point);
    /// The node whose handlers a tap there would click; null if there is none or its control is not interactable.
    Node* controlAt(Vec2 point) { return PointerRouter::clickTarget(hitTest(point)); }
    /// Back to front, without those that a group has faded out. Being covered does not count as being hidden.
    std::vector<Visible> visibleWidgets();

private:
    void dispatch(const InputEvent& event);
    void press(const InputEvent& event);
    void drawHidden(DrawList& list);

    struct Kept {
        Ref<Node> node;
        std::vector<float> scales;
        bool isOnItsWay = false;
        std::int64_t hiddenSince = -1;  ///< The frame; none while it shows.
        int drawings = 0;
        double lastDrawn = 0;  ///< Of the stage's unscaled time.
    };

    Kept* keptOf(const Node& node);

    std::vector<Kept> kept;
    DrawList hidden;

    WidgetTree tree;
    PointerRouter pointers;
};

/// While it is live, the interface keeps the pictures of these hidden nodes ready: templates that are copied in a
/// hurry, or a menu that pops up at a touch.
class KeepReady : public Component {
public:
    std::vector<Ref<Node>> nodes;
    /// Those at which an animation shows them. Text that grows or shrinks passes through a size for each half octave,
    /// and each size of a large letter takes about a millisecond to make.
    std::vector<float> scales{1};

private:
    void onEnable() override;
    void onDisable() override;
};
BOOST_DESCRIBE_STRUCT(KeepReady, (Component), (nodes, scales))
