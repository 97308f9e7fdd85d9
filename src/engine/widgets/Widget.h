#pragma once

#include "engine/scene/Node.h"

#include <optional>

class DrawList;

/// What a node hands down to its own widgets and to everything below it.
struct WidgetContext {
    int sortingOrder = 0;
    float alpha = 1;
    bool takesTaps = true;
    bool grey = false;
    std::optional<Rect> clip;  ///< On the screen.
    Affine squeeze;            ///< Applied on the screen when drawing, and never to hit areas.
};

/// A component that takes part in the interface while it is live and under an enabled Canvas. Its content fields may be
/// set at any time: a widget compares them with what it last used.
class Widget : public Component {
private:
    friend class Interface;
    friend class WidgetTree;

    /// Places or sizes nodes, and tells whether it had anything to do. It is called until no widget has.
    virtual bool layOut() { return false; }
    virtual void handDown(WidgetContext&) const {}
    /// Whether a pointer inside the node's rectangle stops here.
    virtual bool isTapTarget() const { return false; }
    virtual void draw(DrawList&, const WidgetContext&) const {}
};
BOOST_DESCRIBE_STRUCT(Widget, (Component), ())
