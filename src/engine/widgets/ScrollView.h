#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/widgets/Widget.h"

/// Slides `content` about inside its parent, by drag or wheel, with inertia and elastic ends. It clips nothing itself:
/// put a Mask on that parent. Content smaller than the view rests where its pivot says.
class ScrollView : public Widget, public DragHandler, public ScrollHandler {
public:
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    /// Optional tracks, whose first child is the thumb. They are hidden while the content fits.
    Ref<Node> horizontalBar;
    Ref<Node> verticalBar;

    /// 0 at the left end and 1 at the right.
    float horizontalPosition() const { return progress(0); }
    /// 1 at the top and 0 at the bottom.
    float verticalPosition() const { return 1 - progress(1); }
    // A position that is set holds while the content changes size, until the player scrolls.
    void setHorizontalPosition(float position) { pin(0, position); }
    void setVerticalPosition(float position) { pin(1, 1 - position); }
    /// Jumps so that `target`, which lies below the content, is as near the middle as it can be.
    void reveal(const Node& target);

    void onCheck(ContentCheck& check) const override;

private:
    /// The least and the greatest offset at rest.
    struct Range {
        float first = 0, last = 0;

        float length() const { return last - first; }
        float clamp(float offset) const { return std::clamp(offset, first, last); }
    };

    void onFrame() override;
    void onDisable() override;
    bool layOut() override;
    bool isTapTarget() const override { return true; }

    void onMayDrag() override { velocity = Vec2(0); }
    bool wantsDrag(Vec2 direction) const override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

    bool scrolls(int axis) const { return content && (axis == 0 ? horizontal : vertical); }
    const Node& view() const { return *content->parent(); }
    /// A point of the screen in the view's units, growing the way that offsets do when it is dragged.
    Vec2 pull(Vec2 screenPoint) const;
    /// How much of the content lies beyond the view's left edge (axis 0) or top edge (axis 1).
    float offset(int axis) const;
    void setOffset(int axis, float to);
    Range range(int axis) const;
    float progress(int axis) const;
    void pin(int axis, float progress);
    void coast(int axis, float seconds);
    void showBar(int axis, Node* bar) const;

    std::optional<float> pinned[2];
    std::optional<int> dragger;  ///< The pointer that holds the content.
    Vec2 grip{0};                ///< The offset less the pull, as the drag began.
    Vec2 lastOffset{0};
    Vec2 velocity{0};
};
BOOST_DESCRIBE_STRUCT(ScrollView, (Widget), (content, horizontal, vertical, horizontalBar, verticalBar))
