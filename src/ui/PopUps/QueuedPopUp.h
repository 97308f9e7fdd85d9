#pragma once

#include "engine/scene/Node.h"

/// Base of the pop-ups that take their turn in the ScreenPriority queue. Its own node stays active; `screen` is what
/// comes and goes. Asking for a pop-up that the scene lacks does nothing.
class QueuedPopUp : public Component {
public:
    using Callback = std::function<void()>;

    Ref<Node> screen;

protected:
    /// When its turn comes, runs `fill` (which may capture `this`) and shows the screen.
    void enqueue(Callback fill, Callback onClose = {}, Callback onDrop = {});
    /// Makes way for the next pop-up, and then calls the `onClose` of the request that was showing.
    void close();
    /// Makes way without a call.
    void dismiss();
    /// Makes way though the player has not answered, and calls the `onDrop` of the request that was showing.
    void drop();

private:
    Callback action;
    Callback dropAction;
};
BOOST_DESCRIBE_STRUCT(QueuedPopUp, (Component), (screen))
